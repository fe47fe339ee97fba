// SPDX-License-Identifier: GPL-3.0-or-later
#include "tagcommands.h"

#include "editbufferview.h"
#include "tagmatch.h"

#include "app/session.h"
#include "interfaces/editbuffer.h"
#include "interfaces/shell.h"

namespace TagCommands {

namespace {

using End = TagStructure::End;

// Only these two ends give an element a real content range; for the others contentEnd() falls back
// to contentStart().
bool hasEnd(End how) { return how == End::Tag || how == End::Implied; }

// Takes buffer offsets, not view bytes, with `from` no greater than `to`.
void select(EditBuffer& buffer, int from, int to)
{
    buffer.setSelStart(from);
    buffer.setSelLength(to - from);
}

void runOn(Session& session, bool (*command)(EditBuffer&, const TagLimits&))
{
    EditBuffer* box = session.shell().activeChildTextBox();
    // Without a text box the command isn't called and the beep follows directly; `{}` stands for
    // the default limits.
    if (!box || !command(*box, {}))
        session.shell().beep();
}

} // namespace

bool goToMatchingTag(EditBuffer& buffer, const TagLimits& limits)
{
    const int caret = buffer.selStart();
    // Tag offsets count from the view's bytes, so the caret goes in through byteOf() and each
    // result comes back through offsetOf().
    const EditBufferView v(buffer, caret, limits);
    const TagMatch m = findTagMatch(v.view(), v.byteOf(caret), limits);
    if (m.kind == TagMatch::Paired)
        buffer.setSelStart(v.offsetOf(m.partner.start));
    else if (m.kind == TagMatch::Implied)
        buffer.setSelStart(v.offsetOf(m.end));
    else
        return false;
    return true;
}

bool selectElement(EditBuffer& buffer, const TagLimits& limits)
{
    const int selFrom = buffer.selStart();
    const int selTo = selFrom + buffer.selLength();
    const EditBufferView v(buffer, selFrom, limits);
    const TagContext context(v.view(), v.byteOf(selFrom), limits);
    const TagStructure& s = context.structure();
    const qsizetype from = v.byteOf(selFrom), to = v.byteOf(selTo);
    // Content, then the whole element, from the innermost element outwards: the first
    // that holds the selection and is more than it.
    for (int e = s.innermostSpanning(from, to); e >= 0; e = s.elements()[size_t(e)].parent) {
        const End how = s.elements()[size_t(e)].how;
        // innermostSpanning() passes over such elements, but the walk to a parent can still reach
        // one. Its end isn't known, so going further out would silently skip a level.
        if (how == End::Unknown)
            break;
        const std::pair<qsizetype, qsizetype> ranges[] = {{s.contentStart(e), s.contentEnd(e)},
                                                          {s.spanStart(e), s.spanEnd(e)}};
        // A void or unclosed element has no content to offer, so it starts at its span, which is
        // the start tag alone.
        for (int k = hasEnd(how) ? 0 : 1; k < 2; ++k) {
            const auto [a, b] = ranges[k];
            // In "<b>hi</b>" a caret at 4 selects the content, 3 to 5. Run again, the content
            // equals the selection and is passed over, so the whole element, 0 to 9, is taken.
            // Without the inequality the selection would never grow.
            if (a <= from && to <= b && (a != from || b != to)) {
                select(buffer, v.offsetOf(a), v.offsetOf(b));
                return true;
            }
        }
    }
    return false;
}

bool removeEnclosingTags(EditBuffer& buffer, const TagLimits& limits)
{
    const int caret = buffer.selStart();
    const EditBufferView v(buffer, caret, limits);
    const qsizetype at = v.byteOf(caret);
    const TagContext context(v.view(), at, limits);
    const TagStructure& s = context.structure();
    // The caret counts as an empty range and both edges of a span are included, so a caret just
    // behind an end tag still finds that element.
    int e = s.innermostSpanning(at, at);
    // Climbs past void, unclosed and undecided elements: with the caret at a "<br>" inside a B
    // element, the B tags are the ones removed.
    while (e >= 0 && !hasEnd(s.elements()[size_t(e)].how))
        e = s.elements()[size_t(e)].parent;
    if (e < 0)
        return false;
    // Offsets in the buffer before the change.
    const int spanFrom = v.offsetOf(s.spanStart(e));
    const int contentFrom = v.offsetOf(s.contentStart(e));
    const int contentTo = v.offsetOf(s.contentEnd(e));
    // With an implied end this equals contentTo, so only the start tag goes.
    const int spanTo = v.offsetOf(s.spanEnd(e));
    const QString content = buffer.textRange(contentFrom, contentTo - contentFrom);
    // One assignment of the selection: one undo step takes both tags back.
    select(buffer, spanFrom, spanTo);
    buffer.setSelText(content);
    // In "<b>hi</b>" a caret at 4 lands at 0 + 4 - 3 = 1. One inside the start tag is clamped to
    // the content's start and lands at 0, one inside the end tag lands at 2.
    buffer.setSelStart(spanFrom + std::clamp(caret, contentFrom, contentTo) - contentFrom);
    return true;
}

void runGoToMatchingTag(Session& session) { runOn(session, &goToMatchingTag); }
void runSelectElement(Session& session) { runOn(session, &selectElement); }
void runRemoveEnclosingTags(Session& session) { runOn(session, &removeEnclosingTags); }

} // namespace TagCommands

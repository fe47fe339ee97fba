// SPDX-License-Identifier: GPL-3.0-or-later
#include "tagmatch.h"

namespace {

// Compares field by field; a field added to TagToken has to be added here too.
bool sameTag(const TagToken& a, const TagToken& b)
{
    return a.start == b.start && a.end == b.end && a.nameStart == b.nameStart && a.nameEnd == b.nameEnd
           && a.closing == b.closing && a.selfClosing == b.selfClosing && a.complete == b.complete;
}

} // namespace

bool TagMatch::operator==(const TagMatch& o) const
{
    return kind == o.kind && sameTag(tag, o.tag) && sameTag(partner, o.partner) && end == o.end;
}

TagMatch findTagMatch(const TagContext& context, qsizetype caret)
{
    using End = TagStructure::End;
    const TagStructure& s = context.structure();
    TagMatch m;
    // A caret just behind the ">" still counts as in the tag: for "<b>" at 0, offset 3 matches.
    const int t = s.tagAt(caret);
    if (t < 0)
        return m;
    m.tag = s.tags()[size_t(t)];
    const int e = s.elementOfTag(t);
    if (m.tag.closing) {
        if (e < 0) {
            // Unknown rather than Unpaired lets the staged search try a wider stretch that may
            // hold the start tag.
            m.kind = s.strayMayBeUnknown() ? TagMatch::Unknown : TagMatch::Unpaired;
            return m;
        }
        // An end tag is mapped to an element only when it closed it by name, so that element's
        // openTag is the partner.
        m.kind = TagMatch::Paired;
        m.partner = s.tags()[size_t(s.elements()[size_t(e)].openTag)];
        return m;
    }
    if (e < 0) {
        m.kind = TagMatch::Unknown; // cut off by the bound
        return m;
    }
    const TagStructure::Element& el = s.elements()[size_t(e)];
    switch (el.how) {
    case End::Tag:
        m.kind = TagMatch::Paired;
        // closeTag is an index only for this kind of end; the others leave it at -1.
        m.partner = s.tags()[size_t(el.closeTag)];
        break;
    case End::Implied:
        m.kind = TagMatch::Implied;
        m.end = el.end;
        break;
    case End::None: m.kind = TagMatch::Unpaired; break;
    case End::Unknown: m.kind = TagMatch::Unknown; break;
    case End::Single: m.kind = TagMatch::Single; break;
    }
    return m;
}

TagMatch findTagMatch(const TextView& text, qsizetype caret, const TagLimits& limits)
{
    TagMatch m;
    for (const TagLimits& stage : limits.stages()) {
        // Each stage lexes afresh. The result holds copied offsets, so it outlives the temporary
        // context. If the widest stage can't decide either, Unknown is returned.
        m = findTagMatch(TagContext(text, caret, stage), caret);
        if (m.kind != TagMatch::Unknown)
            break;
    }
    return m;
}

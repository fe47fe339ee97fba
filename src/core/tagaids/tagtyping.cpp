// SPDX-License-Identifier: GPL-3.0-or-later
#include "tagtyping.h"

#include "elementfacts.h"

#include <optional>

namespace TagTyping {

namespace {

using End = TagStructure::End;

// Decides what to insert once a ">" or "</" has been typed: a whole end tag, or the rest of one.
// The two entry points at the end check the bytes around the caret, then run a decision function
// through the stages of the limits, with a new TagContext for each. A decision answers with an
// insertion, with an empty one for nothing to add, or with nullopt to be asked again at the next
// stage.
bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
           || c == ':' || c == '.';
}

} // namespace

namespace {

// In one stage: the insertion, none, or nullopt when only a wider stage can tell.
std::optional<TagInsertion> closeStartTag(const TagContext& context, qsizetype caret, bool last)
{
    const TagStructure& s = context.structure();
    const int t = s.tagAt(caret - 1);
    if (t < 0)
        return TagInsertion{};
    const TagToken& tag = s.tags()[size_t(t)];
    // A ">" inside an attribute value lies within its tag, whose end is then further on, so the
    // comparison with the caret turns it away.
    if (tag.closing || !tag.complete || tag.end != caret)
        return TagInsertion{};
    const int e = s.elementOfTag(t);
    if (e < 0)
        return TagInsertion{};
    const TagStructure::Element& el = s.elements()[size_t(e)];
    if (el.how == End::Single)
        return TagInsertion{};
    // On the last stage an element whose end is still unknown counts as lacking its end tag and
    // gets one.
    if (el.how == End::Unknown && !last)
        return std::nullopt;
    if (el.how == End::Tag) {
        // Its end tag is there, unless it was the one of an element of the same name
        // around this one, which this new tag took.
        const QByteArrayView name = s.nameOf(e);
        // With "<b><b></b>" and the caret behind the second "<b>", the inner element holds the
        // only "</b>". If the outer one is then marked None, another "</b>" is inserted.
        bool ancestorLacksEnd = false;
        for (int p = el.parent; p >= 0 && !ancestorLacksEnd; p = s.elements()[size_t(p)].parent) {
            if (!Elements::sameName(s.nameOf(p), name))
                continue;
            const End how = s.elements()[size_t(p)].how;
            // It can't be told whether this ancestor lost its end tag to the new one, so the last
            // stage inserts nothing here.
            if (how == End::Unknown)
                return last ? std::optional<TagInsertion>(TagInsertion{}) : std::nullopt;
            ancestorLacksEnd = how == End::None || how == End::Implied;
        }
        if (!ancestorLacksEnd)
            return TagInsertion{};
    }
    TagInsertion ins;
    ins.at = caret;
    ins.text = "</" + context.tagName(tag).toByteArray() + ">";
    ins.caret = caret;
    return ins;
}

std::optional<TagInsertion> completeEndTag(const TagContext& context, qsizetype caret, bool last)
{
    const char style = context.styleAt(caret - 2);
    if (style != HtmlLexer::Text && !HtmlLexer::isJavaScript(style) && !HtmlLexer::isCss(style))
        return TagInsertion{};
    const TagStructure& s = context.structure();
    // The offset is that of the "<", so the half-typed end tag itself lies behind the place asked
    // about. Unlike in closeStartTag, an end still unknown on the last stage inserts nothing.
    const int e = s.innermostOpenAt(caret - 2);
    if (e < 0 || (s.elements()[size_t(e)].how == End::Unknown && !last))
        return last ? std::optional<TagInsertion>(TagInsertion{}) : std::nullopt;
    if (s.elements()[size_t(e)].how == End::Tag)
        return TagInsertion{};
    TagInsertion ins;
    ins.at = caret;
    ins.text = s.nameOf(e).toByteArray() + ">";
    // For "<EM>x</" with the caret at 7, "EM>" goes in at 7 and the caret moves to 10.
    ins.caret = caret + ins.text.size();
    return ins;
}

template <class Decide>
TagInsertion throughStages(const TextView& text, qsizetype caret, const TagLimits& limits, Decide decide)
{
    const std::vector<TagLimits> stages = limits.stages();
    for (size_t i = 0; i < stages.size(); ++i) {
        const bool last = i + 1 == stages.size();
        if (const std::optional<TagInsertion> ins = decide(TagContext(text, caret, stages[i]), caret, last))
            return *ins;
    }
    return {};
}

} // namespace

TagInsertion afterGreaterThan(const TextView& text, qsizetype caret, const TagLimits& limits)
{
    if (caret <= 0 || caret > text.size || text.bytes[caret - 1] != '>')
        return {};
    return throughStages(text, caret, limits, closeStartTag);
}

TagInsertion afterSlash(const TextView& text, qsizetype caret, const TagLimits& limits)
{
    if (caret < 2 || caret > text.size || text.bytes[caret - 2] != '<' || text.bytes[caret - 1] != '/')
        return {};
    // At the end of the text there is no following byte to read, hence the size test first.
    if (caret < text.size && (isNameChar(text.bytes[caret]) || text.bytes[caret] == '>'))
        return {};
    return throughStages(text, caret, limits, completeEndTag);
}

} // namespace TagTyping

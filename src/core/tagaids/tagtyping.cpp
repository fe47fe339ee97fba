#include "tagtyping.h"

#include "elementfacts.h"

namespace TagTyping {

namespace {

using End = TagStructure::End;

bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
           || c == ':' || c == '.';
}

} // namespace

TagInsertion afterGreaterThan(const TextView& text, qsizetype caret, const TagLimits& limits)
{
    TagInsertion none;
    if (caret <= 0 || caret > text.size || text.bytes[caret - 1] != '>')
        return none;
    const TagContext context(text, caret, limits);
    const TagStructure& s = context.structure();
    const int t = s.tagAt(caret - 1);
    if (t < 0)
        return none;
    const TagToken& tag = s.tags()[size_t(t)];
    if (tag.closing || !tag.complete || tag.end != caret)
        return none;
    const int e = s.elementOfTag(t);
    if (e < 0)
        return none;
    const TagStructure::Element& el = s.elements()[size_t(e)];
    if (el.how == End::Single)
        return none;
    if (el.how == End::Tag) {
        // Its end tag is there, unless it was the one of an element of the same name
        // around this one, which this new tag took.
        const QByteArrayView name = s.nameOf(e);
        bool ancestorLacksEnd = false;
        for (int p = el.parent; p >= 0 && !ancestorLacksEnd; p = s.elements()[size_t(p)].parent) {
            const End how = s.elements()[size_t(p)].how;
            ancestorLacksEnd = Elements::sameName(s.nameOf(p), name) && (how == End::None || how == End::Implied);
        }
        if (!ancestorLacksEnd)
            return none;
    }
    TagInsertion ins;
    ins.at = caret;
    ins.text = "</" + context.tagName(tag).toByteArray() + ">";
    ins.caret = caret;
    return ins;
}

TagInsertion afterSlash(const TextView& text, qsizetype caret, const TagLimits& limits)
{
    TagInsertion none;
    if (caret < 2 || caret > text.size || text.bytes[caret - 2] != '<' || text.bytes[caret - 1] != '/')
        return none;
    if (caret < text.size && (isNameChar(text.bytes[caret]) || text.bytes[caret] == '>'))
        return none;
    const TagContext context(text, caret, limits);
    const char style = context.styleAt(caret - 2);
    if (style != HtmlLexer::Text && style != HtmlLexer::ScriptText && style != HtmlLexer::StyleText)
        return none;
    const TagStructure& s = context.structure();
    const int e = s.innermostOpenAt(caret - 2);
    if (e < 0 || s.elements()[size_t(e)].how == End::Tag)
        return none;
    TagInsertion ins;
    ins.at = caret;
    ins.text = s.nameOf(e).toByteArray() + ">";
    ins.caret = caret + ins.text.size();
    return ins;
}

} // namespace TagTyping

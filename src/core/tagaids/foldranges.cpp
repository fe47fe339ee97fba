// SPDX-License-Identifier: GPL-3.0-or-later
#include "foldranges.h"

#include "elementfacts.h"
#include "tagskimmer.h"

#include <algorithm>
#include <cstring>

namespace FoldRanges {

namespace {

using End = TagStructure::End;

// The end of a comment that opens at `at` ("<!--" there), or -1.
qsizetype commentEnd(const TextView& text, qsizetype at, qsizetype limit)
{
    const qsizetype to = std::min(text.size, limit);
    if (to - (at + 4) < 3)
        return -1;
    const void* hit = memmem(text.bytes + at + 4, size_t(to - at - 4), "-->", 3);
    return hit ? static_cast<const char*>(hit) - text.bytes + 3 : -1;
}

bool opensComment(const TextView& text, qsizetype at)
{
    return at + 4 <= text.size && std::memcmp(text.bytes + at, "<!--", 4) == 0;
}

} // namespace

std::vector<Fold> foldsOf(const TextView& text, const std::vector<qsizetype>& lineStarts, const TagLimits& limits)
{
    std::vector<Fold> ends;
    if (lineStarts.size() < 2)
        return ends;
    const qsizetype first = lineStarts.front(), last = lineStarts.back();
    ends.assign(lineStarts.size() - 1, Fold{});
    // One context for all the lines: the bound reaches from their middle past both ends.
    const qsizetype middle = first + (last - first) / 2;
    const TagLimits wide{limits.bound + (last - first) / 2 + 1, limits.lookBack};
    const TagContext context(text, middle, wide);
    const TagStructure& s = context.structure();
    auto lineOf = [&](qsizetype offset) {
        return qsizetype(std::upper_bound(lineStarts.begin(), lineStarts.end(), offset) - lineStarts.begin()) - 1;
    };
    for (int e = 0; e < int(s.elements().size()); ++e) {
        const TagStructure::Element& el = s.elements()[size_t(e)];
        const qsizetype start = s.spanStart(e);
        if (start < first || start >= last || el.how == End::Single || el.how == End::None)
            continue;
        const qsizetype line = lineOf(start);
        if (!ends[size_t(line)].isNone())
            continue; // the first fold of a line wins
        if (el.how == End::Unknown)
            ends[size_t(line)] = {start, EndsBeyond};
        else if (lineOf(s.spanEnd(e) - 1) > line || s.spanEnd(e) > last)
            ends[size_t(line)] = {start, s.spanEnd(e)};
    }
    // Comments: a "<!--" the lexer styles as a comment's start.
    for (qsizetype at = std::max(first, context.from()); at < last;) {
        const void* lt = std::memchr(text.bytes + at, '<', size_t(last - at));
        if (!lt)
            break;
        at = static_cast<const char*>(lt) - text.bytes;
        if (opensComment(text, at) && context.styleAt(at) == HtmlLexer::Comment
            && (at == context.from() || context.styleAt(at - 1) != HtmlLexer::Comment
                || std::memcmp(text.bytes + at - 3, "-->", 3) == 0)) {
            const qsizetype line = lineOf(at);
            const qsizetype end = commentEnd(text, at, context.to());
            // The first fold of the line: the comment, unless an element began before it.
            Fold& f = ends[size_t(line)];
            if ((f.isNone() || f.start > at) && (end < 0 || lineOf(end - 1) > line || end > last))
                f = {at, end < 0 ? EndsBeyond : end};
            at = end < 0 ? last : end;
            continue;
        }
        ++at;
    }
    return ends;
}

qsizetype endOf(const TextView& text, qsizetype start, qsizetype limit)
{
    if (opensComment(text, start))
        return commentEnd(text, start, start + limit);
    // The elements opened after it, in a stack of names, from one skim of the tags.
    struct Open {
        QByteArrayView name;
        const ElementFacts* facts;
    };
    std::vector<Open> stack;
    static const ElementFacts* const paragraph = Elements::find("p");
    const qsizetype to = std::min(text.size, start + limit);
    qsizetype end = -1;
    TagSkimmer::skimWith(text.bytes, start, to, [&](const TagToken& t) {
        if (!t.complete)
            return false;
        const QByteArrayView name(text.bytes + t.nameStart, t.nameLength());
        if (stack.empty()) {
            const ElementFacts* f = Elements::find(name);
            if (t.start != start || t.closing || t.selfClosing || (f && f->isVoid))
                return false;
            stack.push_back({name, f});
            return true;
        }
        if (!t.closing) {
            const ElementFacts* f = Elements::find(name);
            auto endsTop = [&] {
                const ElementFacts* top = stack.back().facts;
                if (!top || !top->optionalEnd)
                    return false;
                // An open <P> ends at any block: a question of the new tag's facts alone.
                return top == paragraph ? f && f->closesParagraph : Elements::startEndsOpen(top->name, name);
            };
            while (endsTop()) {
                stack.pop_back();
                if (stack.empty()) {
                    end = t.start;
                    return false;
                }
            }
            if (!(f && f->isVoid) && !t.selfClosing)
                stack.push_back({name, f});
            return true;
        }
        qsizetype k = qsizetype(stack.size()) - 1;
        while (k >= 0 && !Elements::sameName(stack[size_t(k)].name, name))
            --k;
        if (k <= 0) {
            // Its own end tag, or the end of something around it, which ends it too.
            end = k == 0 ? t.end : t.start;
            stack.clear();
            return false;
        }
        stack.resize(size_t(k));
        return true;
    });
    if (end >= 0 || stack.empty())
        return end;
    return to == text.size && text.endsText ? text.size : -1;
}

} // namespace FoldRanges

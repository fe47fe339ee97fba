// SPDX-License-Identifier: GPL-3.0-or-later
// The pair finder and the typing aids on any text: answers inside the text and inside the
// bound, and the same answers from a copy of just the stretch they may read (so they read
// nothing else, and a page cut anywhere outside that stretch is answered alike).
#include "fuzzinput.h"

#include "tagaids/elementfacts.h"
#include "tagaids/foldranges.h"
#include "tagaids/tagmatch.h"
#include "tagaids/tagskimmer.h"
#include "tagaids/tagtyping.h"

#include <memory>

namespace {

void checkTag(const TagToken& t, const char* text, qsizetype size, qsizetype from, qsizetype to)
{
    FUZZ_CHECK(from <= t.start && t.start < t.end && t.end <= to && to <= size);
    FUZZ_CHECK(t.start < t.nameStart && t.nameStart < t.nameEnd && t.nameEnd <= t.end);
    FUZZ_CHECK(text[t.start] == '<');
}

void checkMatch(const TagMatch& m, qsizetype caret, const char* text, qsizetype size, qsizetype from, qsizetype to)
{
    if (m.kind == TagMatch::NoTag)
        return;
    checkTag(m.tag, text, size, from, to);
    FUZZ_CHECK(m.tag.start <= caret && caret <= m.tag.end);
    if (m.kind == TagMatch::Paired) {
        checkTag(m.partner, text, size, from, to);
        FUZZ_CHECK(m.partner.closing != m.tag.closing);
        FUZZ_CHECK(m.tag.closing ? m.partner.end <= m.tag.start : m.tag.end <= m.partner.start);
        FUZZ_CHECK(Elements::sameName(QByteArrayView(text + m.tag.nameStart, m.tag.nameLength()),
                                      QByteArrayView(text + m.partner.nameStart, m.partner.nameLength())));
    }
    if (m.kind == TagMatch::Implied)
        FUZZ_CHECK(m.tag.end <= m.end && m.end <= to);
}

TagToken shifted(TagToken t, qsizetype by)
{
    t.start += by, t.end += by, t.nameStart += by, t.nameEnd += by;
    return t;
}

bool sameInsertion(const TagInsertion& a, const TagInsertion& b, qsizetype by)
{
    if (a.isNone() || b.isNone())
        return a.isNone() == b.isNone();
    return a.at == b.at + by && a.caret == b.caret + by && a.text == b.text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    // Small bounds, so that cuts fall inside the input.
    const TagLimits limits{8 + data[0] % 48, 1 + data[1] % 24};
    const char* text = reinterpret_cast<const char*>(data + 3);
    const qsizetype n = qsizetype(size) - 3;
    const qsizetype caret = n == 0 ? 0 : data[2] % (n + 1);

    const TextView whole{text, n, true, true};
    const TagMatch m = findTagMatch(whole, caret, limits);
    const auto [from, to] = TagContext::neededStretch(caret, n, limits);
    FUZZ_CHECK(0 <= from && from <= caret && caret <= to && to <= n);
    checkMatch(m, caret, text, n, from, to);

    // Exactly the stretch, in a buffer of its own size: a read beyond it is an error.
    const qsizetype cutSize = to - from;
    std::unique_ptr<char[]> cut(new char[size_t(std::max<qsizetype>(cutSize, 1))]);
    std::memcpy(cut.get(), text + from, size_t(cutSize));
    const TextView part{cut.get(), cutSize, from == 0, to == n};
    const TagMatch p = findTagMatch(part, caret - from, limits);
    FUZZ_CHECK(p.kind == m.kind);
    if (m.kind != TagMatch::NoTag) {
        TagMatch back = p;
        back.tag = shifted(p.tag, from);
        if (m.kind == TagMatch::Paired)
            back.partner = shifted(p.partner, from);
        else
            back.partner = m.partner;
        if (p.end >= 0)
            back.end = p.end + from;
        FUZZ_CHECK(back == m);
    }

    FUZZ_CHECK(sameInsertion(TagTyping::afterGreaterThan(whole, caret, limits),
                             TagTyping::afterGreaterThan(part, caret - from, limits), from));
    // The skimmer that fold scans use finds the tags the lexer finds.
    std::vector<char> styles;
    const std::vector<TagToken> lexed = TagScan::tags(text, 0, n, {}, styles);
    size_t k = 0;
    TagSkimmer::skim(text, 0, n, [&](const TagToken& t) {
        FUZZ_CHECK(k < lexed.size());
        const TagToken& l = lexed[k++];
        FUZZ_CHECK(t.start == l.start && t.end == l.end && t.nameStart == l.nameStart && t.nameEnd == l.nameEnd
                   && t.closing == l.closing && t.selfClosing == l.selfClosing && t.complete == l.complete);
        return true;
    });
    FUZZ_CHECK(k == lexed.size());

    // Folds: inside the text, each ending behind its start; the forward scan agrees in range.
    std::vector<qsizetype> lineStarts{0};
    for (qsizetype i = 0; i < n; ++i)
        if (text[i] == '\n')
            lineStarts.push_back(i + 1);
    lineStarts.push_back(n);
    const std::vector<FoldRanges::Fold> folds = FoldRanges::foldsOf(whole, lineStarts, limits);
    FUZZ_CHECK(folds.size() + 1 == lineStarts.size());
    for (size_t i = 0; i < folds.size(); ++i) {
        const FoldRanges::Fold& f = folds[i];
        if (f.isNone())
            continue;
        FUZZ_CHECK(lineStarts[i] <= f.start && f.start < lineStarts[i + 1] && text[f.start] == '<');
        FUZZ_CHECK(f.end == FoldRanges::EndsBeyond || (f.end > f.start && f.end <= n));
        const qsizetype end = FoldRanges::endOf(whole, f.start, n);
        FUZZ_CHECK(end == -1 || (end > f.start && end <= n));
    }

    FUZZ_CHECK(sameInsertion(TagTyping::afterSlash(whole, caret, limits),
                             TagTyping::afterSlash(part, caret - from, limits), from));
    return 0;
}

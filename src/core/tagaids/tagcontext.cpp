// SPDX-License-Identifier: GPL-3.0-or-later
#include "tagcontext.h"

#include <algorithm>

TagContext::TagContext(const TextView& text, qsizetype point, const TagLimits& limits) : m_bytes(text.bytes)
{
    point = std::clamp<qsizetype>(point, 0, text.size);
    const qsizetype scanFrom = point - limits.bound;
    // Both conditions are needed: a view may begin in the middle of the document, where an end tag
    // without a partner can't be called stray.
    const bool atTextStart = text.startsText && scanFrom <= 0;
    if (atTextStart) {
        m_from = 0;
    } else {
        const qsizetype start = std::max<qsizetype>(0, scanFrom);
        const qsizetype lookFrom = std::max<qsizetype>(0, start - limits.lookBack);
        // The restart point is counted from lookFrom, hence the sum.
        m_from = lookFrom + HtmlLexer::restartPoint(text.bytes + lookFrom, start - lookFrom);
    }
    m_to = std::min(text.size, point + limits.bound);
    const bool atTextEnd = text.endsText && m_to == text.size;
    // Fills m_styles with one entry for each byte from m_from on, the indexing styleAt() relies
    // on.
    std::vector<TagToken> tags = TagScan::tags(text.bytes, m_from, m_to, {}, m_styles);
    m_structure = std::make_unique<TagStructure>(std::move(tags), text.bytes, atTextStart, atTextEnd, m_to);
}

std::vector<TagLimits> TagLimits::stages() const
{
    std::vector<TagLimits> out;
    // A stage narrower than a few kilobytes saves nothing worth its doubt.
    constexpr qsizetype Smallest = 4096;
    // The default bound gives 32768, 262144 and 1048576. A bound of 8192 drops 256 and 2048 and
    // leaves itself alone, so a small bound still yields one stage.
    for (qsizetype b : {bound / 32, bound / 4, bound})
        if ((b >= Smallest || b == bound) && (out.empty() || b > out.back().bound))
            out.push_back({b, lookBack});
    return out;
}

char TagContext::styleAt(qsizetype offset) const
{
    if (offset < m_from || offset >= m_to)
        return HtmlLexer::Text;
    return m_styles[size_t(offset - m_from)];
}

std::pair<qsizetype, qsizetype> TagContext::neededStretch(qsizetype point, qsizetype size, const TagLimits& limits)
{
    // Must reach as far as the constructor reads, or a view cut to this stretch would give other
    // answers than the full text.
    return {std::max<qsizetype>(0, point - limits.bound - limits.lookBack), std::min(size, point + limits.bound)};
}

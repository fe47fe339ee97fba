// SPDX-License-Identifier: GPL-3.0-or-later
#include "filehits.h"

#include "textmatcher.h"

namespace {

// A line of a minified page can be megabytes long: the results show this much around the hit.
constexpr qsizetype ShownBefore = 80;
constexpr qsizetype ShownAfter = 160;

} // namespace

QList<TextHit> hitsInText(const QString& text, const TextMatcher& matcher, qsizetype maxHits)
{
    QList<TextHit> hits;
    const QList<TextSpan> spans = matcher.find(text);
    // Lines are counted once, walking forward from one hit to the next.
    int line = 1;
    qsizetype lineStart = 0;
    qsizetype scanned = 0;
    for (const TextSpan& s : spans) {
        if (hits.size() >= maxHits)
            break;
        for (; scanned < s.offset; ++scanned)
            if (text[scanned] == QLatin1Char('\n')) {
                ++line;
                lineStart = scanned + 1;
            }
        qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), s.offset);
        if (lineEnd < 0)
            lineEnd = text.size();
        if (lineEnd > lineStart && text[lineEnd - 1] == QLatin1Char('\r'))
            --lineEnd;
        const qsizetype from = std::max(lineStart, s.offset - ShownBefore);
        const qsizetype to = std::max(std::min(lineEnd, s.offset + s.length + ShownAfter), from);
        TextHit h;
        h.offset = s.offset;
        h.length = s.length;
        h.line = line;
        h.column = int(s.offset - lineStart + 1);
        h.lineText = text.mid(from, to - from);
        h.lineTextHit = s.offset - from;
        h.matched = text.mid(s.offset, s.length);
        h.replacement = s.replacement;
        hits.push_back(std::move(h));
    }
    return hits;
}

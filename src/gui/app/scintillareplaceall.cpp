// SPDX-License-Identifier: GPL-3.0-or-later
// Replace All on the control's own bytes: the occurrences are found a piece at a time and
// replaced one by one where they are, in one undo action, so that neither the whole text nor
// a rebuilt copy of it is ever held.
#include "scintillaeditbuffer.h"

#include <QStringMatcher>
#include <vector>

namespace {

bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Bytes of the UTF-8 sequence that starts with c, and the UTF-16 code units it decodes to.
std::pair<int, int> sequenceOf(unsigned char c)
{
    if (c >= 0xF0)
        return {4, 2};
    if (c >= 0xE0)
        return {3, 1};
    if (c >= 0xC0)
        return {2, 1};
    return {1, 1};
}

} // namespace

int ScintillaEditBuffer::replaceAll(const QString& find, const QString& with, Qt::CaseSensitivity cs)
{
    if (find.isEmpty())
        return 0;
    const long length = send(SCI_GETLENGTH);
    const QStringMatcher matcher(find, cs);
    // A match of find spans at most this many bytes (three per UTF-16 unit): pieces overlap
    // by it, so that a match across two pieces is found in the second.
    const long overlap = 3 * long(find.size());
    const long piece = std::max(1L << 20, 4 * overlap);
    std::vector<std::pair<long, long>> hits;
    long from = 0;
    while (from < length) {
        long end = std::min(length, from + piece);
        while (end < length && continuationByte(char(send(SCI_GETCHARAT, end))))
            ++end;
        const char* bytes = reinterpret_cast<const char*>(send(SCI_GETRANGEPOINTER, from, end - from));
        const QString text = QString::fromUtf8(bytes, end - from);
        const bool last = end == length;
        // Matches starting from here on are searched again in the next piece.
        long keepBefore = last ? end : end - overlap;
        while (keepBefore > from && continuationByte(bytes[keepBefore - from]))
            --keepBefore;
        qsizetype unit = 0;
        long byte = 0;
        auto walkTo = [&](qsizetype target) {
            while (unit < target && byte < end - from) {
                const auto [n, units] = sequenceOf(static_cast<unsigned char>(bytes[byte]));
                byte += n;
                unit += units;
            }
        };
        long next = keepBefore;
        for (qsizetype at = matcher.indexIn(text, 0); at >= 0; at = matcher.indexIn(text, at + find.size())) {
            walkTo(at);
            if (unit != at)
                continue;  // inside a surrogate pair: not a whole-character match
            const long hitStart = from + byte;
            if (hitStart >= keepBefore && !last)
                break;
            walkTo(at + find.size());
            hits.emplace_back(hitStart, from + byte);
            next = std::max(next, from + byte);
        }
        from = last ? length : next;
    }
    if (hits.empty())
        return 0;

    const QByteArray utf8 = with.toUtf8();
    // Undo gives back the selection Replace All started from, as after the other commands.
    const long anchor = send(SCI_GETANCHOR);
    const long position = send(SCI_GETCURRENTPOS);
    const quint64 changesBefore = m_textChanges;
    const Writable writable(this);
    long shift = 0;
    send(SCI_BEGINUNDOACTION);
    for (const auto& [start, stop] : hits) {
        send(SCI_SETTARGETRANGE, start + shift, stop + shift);
        send(SCI_REPLACETARGET, utf8.size(), reinterpret_cast<long>(utf8.constData()));
        shift += utf8.size() - (stop - start);
    }
    send(SCI_ENDUNDOACTION);
    send(SCI_GOTOPOS, hits.back().second + shift);
    rememberCommandEdit(anchor, position, changesBefore);
    return int(hits.size());
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "textpositions.h"

#include <algorithm>

namespace {

// Converts between byte offsets, lines with columns, and UTF-16 offsets of one text. The
// constructor records where each line starts, in bytes and in UTF-16 units; a lookup picks a line
// and steps through it character by character. The two public lookups share m_cursor and go on
// from it when the target is on its line and not before it, else they restart at the line's start.
bool continuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

TextPositions::TextPositions(const QByteArray& utf8) : m_text(utf8)
{
    m_lineStarts.push_back(0);
    m_lineOffsets.push_back(0);
    int offset = 0;
    const qsizetype n = m_text.size();
    const char* s = m_text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '\r' || c == '\n') {
            qsizetype next = i + 1;
            offset += 1;
            // CR LF is one line end of two units; skipping the LF keeps it from starting another
            // line. "a\r\nb" has its lines at bytes 0 and 3.
            if (c == '\r' && next < n && s[next] == '\n') {
                ++next;
                offset += 1;
                ++i;
            }
            m_lineStarts.push_back(next);
            m_lineOffsets.push_back(offset);
        } else if (!continuationByte(char(c))) {
            // A four-byte sequence is a surrogate pair in UTF-16.
            offset += c >= 0xF0 ? 2 : 1;
        }
    }
}

TextPositions::Place TextPositions::lineStart(int line) const
{
    Place p;
    p.line = std::clamp(line, 1, lineCount());
    p.byte = m_lineStarts[size_t(p.line - 1)];
    p.offset = m_lineOffsets[size_t(p.line - 1)];
    return p;
}

bool TextPositions::atLineEnd(qsizetype byte) const
{
    return byte >= m_text.size() || m_text[byte] == '\r' || m_text[byte] == '\n';
}

// Call only where atLineEnd is false, since the byte is read unchecked. A four-byte character
// moves byte by 4, offset by 2 and column by 1.
void TextPositions::step(Place& place) const
{
    const auto c = static_cast<unsigned char>(m_text[place.byte]);
    place.offset += c >= 0xF0 ? 2 : 1;
    ++place.byte;
    while (place.byte < m_text.size() && continuationByte(m_text[place.byte]))
        ++place.byte;
    ++place.column;
}

TextPositions::Place TextPositions::forwardTo(Place from, qsizetype byte) const
{
    while (from.byte < byte && !atLineEnd(from.byte)) {
        Place next = from;
        step(next);
        // The target lies inside this character, so the place stays at its start.
        if (next.byte > byte)
            break;
        from = next;
    }
    return from;
}

TextPositions::Place TextPositions::fromLineColumn(int line, int column)
{
    column = std::max(column, 1);
    const Place start = lineStart(line);
    if (m_cursor.line != start.line || m_cursor.column > column)
        m_cursor = start;
    while (m_cursor.column < column && !atLineEnd(m_cursor.byte))
        step(m_cursor);
    return m_cursor;
}

TextPositions::Place TextPositions::fromByte(qsizetype byte)
{
    byte = std::clamp<qsizetype>(byte, 0, m_text.size());
    const auto after = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), byte);
    const int line = int(after - m_lineStarts.begin());
    if (m_cursor.line != line || m_cursor.byte > byte)
        m_cursor = lineStart(line);
    // Inside a character means that character.
    m_cursor = forwardTo(m_cursor, byte);
    return m_cursor;
}

// Counts bytes, so a stop forced by maxBytes can fall inside a character.
qsizetype TextPositions::lineEnd(qsizetype byte, qsizetype maxBytes) const
{
    byte = std::clamp<qsizetype>(byte, 0, m_text.size());
    const qsizetype stop = std::min(m_text.size(), byte + maxBytes);
    while (byte < stop && !atLineEnd(byte))
        ++byte;
    return byte;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "longlines.h"

#include <cstring>

namespace LongLines {

void LongestLine::feed(const char* bytes, qsizetype size)
{
    const char* p = bytes;
    const char* end = bytes + size;
    while (p < end) {
        const void* eol = std::memchr(p, '\n', size_t(end - p));
        if (!eol) {
            // No line end in the rest of the piece: its length is carried over, and the next piece
            // adds to it.
            m_current += end - p;
            m_lastWasCr = end[-1] == '\r';
            return;
        }
        const char* e = static_cast<const char*>(eol);
        qsizetype line = m_current + (e - p);
        // The CR of a CR LF is not counted. If the LF opens a piece, the CR was the last byte of
        // the piece before: "ab\r" then "\n" gives 3 - 1 = 2.
        if (e > p ? e[-1] == '\r' : m_lastWasCr)
            --line;
        m_longest = std::max(m_longest, line);
        m_current = 0;
        m_lastWasCr = false;
        p = e + 1;
    }
}

// A line of exactly HeldLineBytes is not held yet.
bool holdsKeys(qsizetype longestLineBytes) { return longestLineBytes > HeldLineBytes; }

QString heldMessage(qsizetype longestLineBytes)
{
    const double megabytes = double(longestLineBytes) / (1024 * 1024);
    return QStringLiteral("This page has a line of %1 MB. It is open read-only: every key on such a line "
                          "would keep the editor busy for a long time.")
        .arg(megabytes, 0, 'f', 1);
}

} // namespace LongLines

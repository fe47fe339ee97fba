// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <algorithm>

// Pages written on one line (minified pages). The edit control lays a line out whole again
// after every change to it, about 0.1-0.4 s per MB: a page with a line longer than
// HeldLineBytes opens with its keys held (read-only) until the user chooses to edit anyway.
namespace LongLines {

constexpr qsizetype HeldLineBytes = 512 * 1024;

// The longest line of a text handed over in pieces, line ends not counted.
class LongestLine {
public:
    void feed(const char* bytes, qsizetype size);
    qsizetype bytes() const { return std::max(m_longest, m_current); }

private:
    qsizetype m_longest = 0;
    qsizetype m_current = 0;  // the line the last piece ended in
    bool m_lastWasCr = false; // and whether that piece ended in a CR
};

bool holdsKeys(qsizetype longestLineBytes);

// What the strip above such a page says.
QString heldMessage(qsizetype longestLineBytes);

} // namespace LongLines

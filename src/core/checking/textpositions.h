// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <vector>

// Lines and columns of a UTF-8 text as the editor shows them: lines from 1 split at CR LF,
// LF or a lone CR; columns from 1 counting characters. Also the UTF-16 offset (the
// EditBuffer's) of each place. Lookups walk forward from the last one, so a run of them in
// text order costs one pass even over a single 10 MB line.
class TextPositions {
public:
    struct Place {
        int line = 1;
        int column = 1;
        qsizetype byte = 0;
        int offset = 0;
    };

    explicit TextPositions(const QByteArray& utf8);

    int lineCount() const { return int(m_lineStarts.size()); }
    qsizetype size() const { return m_text.size(); }
    // The place of a line and column; a column past the line's end stops at the end, a
    // line past the last at the last line.
    Place fromLineColumn(int line, int column);
    // The place of a byte offset (clamped to the text); inside a character, that character.
    Place fromByte(qsizetype byte);
    // The place of a byte offset at or after `from` on from's line (stops at the line's end);
    // leaves the cursor of the other lookups where it was.
    Place forwardTo(Place from, qsizetype byte) const;
    // The byte where the line of `byte` ends (before its line end), looking at most maxBytes on.
    qsizetype lineEnd(qsizetype byte, qsizetype maxBytes) const;

private:
    Place lineStart(int line) const;
    bool atLineEnd(qsizetype byte) const;
    void step(Place& place) const; // one character forward on the place's line

    const QByteArray m_text;
    std::vector<qsizetype> m_lineStarts; // byte offsets
    std::vector<int> m_lineOffsets;      // UTF-16 offsets
    Place m_cursor;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace TableText {

// Where the first table of a text lies, found on the HTML lexer's reading of the text: a
// "<TABLE" inside a comment, a SCRIPT or STYLE block or an attribute value is no table, and
// the table ends at the "</TABLE>" that matches its own, past any table nested in it.
struct TableRegion {
    qsizetype start = 0;       // the "<" of the TABLE tag, or of a CENTER tag wrapping it
    qsizetype tableStart = 0;  // the "<" of the TABLE tag
    qsizetype tableEnd = 0;    // just past the ">" of its end tag (the text's end without one)
    qsizetype end = 0;         // just past the wrapping "</CENTER>", else tableEnd
    bool centered = false;     // a CENTER pair wraps it with nothing but white space between
    // One flag per character of the text: whether the table's own markup may be read there,
    // that is outside comments, raw text, attribute values and nested tables.
    std::vector<char> readable;
};

std::optional<TableRegion> findTable(const QString& text);

} // namespace TableText

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// Abbreviations that expand into markup: `ul>li.item$*3`, `table>tr*2>td{cell}`,
// `a[href=index.htm]{Home}+img`. The syntax:
//   name        an element (`div`, `TD`); left out, the parent decides (`li` in a list,
//               `td` in a row, `span` in inline elements, `div` elsewhere)
//   #id .class  its ID and classes; [a=1 b="x y" c] attributes; {text} its text
//   >  +  ^     child, sibling, climb up one level (repeatable)
//   *N          repeat; `$` in names, values and text numbers the copies ($$ gives 01)
//   ( )         grouping
// The result is laid out with the line's indentation and the page's line ends; blocks go
// on lines of their own, inline elements stay on one line.

struct AbbreviationExpansion {
    QString text;
    int caret = 0; // offset into text of the first empty place (empty value or content)
};

struct AbbreviationLayout {
    QString lineEnd = QStringLiteral("\r\n");
    QString indent;                         // the indentation of the line it is typed on
    QString indentUnit = QStringLiteral("\t");
};

// The expansion of abbreviation, or nothing when it does not parse or would make more than
// maxElements elements.
std::optional<AbbreviationExpansion> expandAbbreviation(const QString& abbreviation,
                                                        const AbbreviationLayout& layout = {},
                                                        int maxElements = 10000);

// Where the abbreviation that ends at `end` of line begins: characters of the syntax back to
// a blank or the line's start (blanks inside {} and [] belong to it); `end` when there is none.
int abbreviationStart(const QString& line, int end);

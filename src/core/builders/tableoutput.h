// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class GridModel;

// The attribute entries of the table builder, as typed or picked.
struct TableAttributes {
    bool centered = false;
    QString width = QStringLiteral("Default");
    QString border = QStringLiteral("Default");
    QString spacing;
    QString padding;
};

namespace TableText {

// The number a text begins with: leading blanks skipped, an optional sign, digits with an
// optional decimal part; 0 when the text does not begin with a number.
double leadingNumber(QStringView text);
// A number in its shortest decimal form ("80", "2.5", "-1").
QString numberText(double value);

// The HTML of a table: the attribute tag line, one TR per grid row up to (not including)
// the first row whose cells are all empty, and the closing tags; CR LF between lines, no
// line break after the last tag. alignments[c] is the entry of column c's alignment list
// ("Left", "Right", "Center"; missing or empty reads as "Left").
QString tableHtml(const GridModel& grid, const TableAttributes& attributes, const QStringList& alignments);

} // namespace TableText

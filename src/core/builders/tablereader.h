// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace TableText {
// A stretch of a text: where a table lies in a selection.
struct TableSpan {
    qsizetype start = 0;
    qsizetype length = 0;
};
} // namespace TableText

// What the table reader finds in a selected text; the table builder applies it to its
// grid and attribute boxes.
struct TableReading {
    struct Row {
        bool hasCells = false;  // false: the row has no TD tag and gives an empty grid row
        QStringList cells;
    };

    bool centered = false;
    bool hasTable = false;  // the text holds a TABLE tag
    // The box texts read from the attributes; nullopt keeps the box's default.
    std::optional<QString> border;
    std::optional<QString> width;
    std::optional<QString> spacing;
    std::optional<QString> padding;
    std::vector<Row> rows;
    // The cell count of the last row that had cells; 0 when none had any.
    int lastCount = 0;
    // Where the table that was read lies in the selected text: from its "<TABLE" to the end
    // of its own "</TABLE>" (to the end of the text when it has none), together with a CENTER
    // pair that wraps it with nothing but white space between. nullopt without a table.
    std::optional<TableText::TableSpan> span;
};

namespace TableText {

// Removes the blanks after "<", after "</", after "</T" and after "<T", then the blanks
// directly before ">" (letter case ignored). Only blank characters count. One pass each.
QString normalizeTags(const QString& text);

// Reads the first table of the selection (the one the lexer finds, nesting matched) in the
// layout the builder writes (and what else the same scan accepts); rows, cells and
// attributes come from that table alone. Runs in time linear in the text; malformed rows
// and cell ends never make it loop.
TableReading readTable(const QString& selected);

// The lines of clipboard text from a spreadsheet: split at CR LF (or a bare LF, as Linux
// programs write them); a final line break adds no line.
QStringList spreadsheetLines(const QString& text);

} // namespace TableText

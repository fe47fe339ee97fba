// SPDX-License-Identifier: GPL-3.0-or-later
#include "tablebuilder.h"

#include "tablereader.h"

#include "app/session.h"
#include "app/subsystems.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

#include <algorithm>
#include <cmath>

// Edits a table as a grid of cells plus attribute lists, filled from the document's selection or
// from spreadsheet text on the clipboard, and written back as HTML by ok(). The two connections
// keep Text1 equal to the current cell, while setText1() carries typing the other way. load() has
// to run before the builder is used, since it sets the defaults, sizes the columns and reads the
// selection. Text in columns that SetupColumns() drops waits in m_setAside, which row changes keep
// in step with the grid, until the columns return or ok() asks about it.
TableBuilder::TableBuilder(Session& session) : FormModel(QStringLiteral("Tableform")), m_session(session)
{
    connect(&Thegrid, &GridModel::RowColChange, this, &TableBuilder::onRowColChange);
    connect(&Thegrid, &GridModel::MouseDown, this, &TableBuilder::onMouseDown);
}

// ---- lists ----------------------------------------------------------------------------

QStringList TableBuilder::collistItems() const
{
    // The list stops where columns would get narrower than MinColumnTwips, but 2 is offered
    // however narrow the grid is. A count of 1 is not listed, though columnCount() accepts it when
    // typed.
    const int last = std::max(2, (gridWidth() - 600) / MinColumnTwips);
    QStringList items;
    for (int n = 2; n <= last; ++n)
        items << QString::number(n);
    return items;
}

QStringList TableBuilder::widthlistItems()
{
    QStringList items{QStringLiteral("Default")};
    for (int w = 25; w <= 100; w += 5)
        items << QString::number(w);
    return items;
}

QStringList TableBuilder::borderlistItems()
{
    QStringList items{QStringLiteral("None"), QStringLiteral("Default")};
    for (int b = 1; b <= 10; ++b)
        items << QString::number(b);
    return items;
}

QStringList TableBuilder::paddinglistItems()
{
    // The empty first entry is the "not set" choice, the state load() and ClearGrid() return to.
    QStringList items{QString()};
    for (int p = 1; p <= 10; ++p)
        items << QString::number(p);
    return items;
}

// These texts are also the values setAlignment() accepts.
QStringList TableBuilder::alignItems()
{
    return {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Center")};
}

// ---- lifecycle ------------------------------------------------------------------------

void TableBuilder::load()
{
    Shell& shell = m_session.shell();
    m_formWidth = shell.screenWidthTwips() - 120;
    m_formHeight = shell.screenHeightTwips() - 1800;

    // These are starting values: ReadTable() at the end replaces them with what it finds in a
    // selected table.
    Collist = QStringLiteral("4");
    Widthlist = QStringLiteral("Default");
    Borderlist = QStringLiteral("Default");
    Paddinglist.clear();
    Spacinglist.clear();
    SetupColumns();
    // Rows present from the start get their height here; later ones get it where they are added.
    for (int r = 0; r < Thegrid.rows(); ++r)
        Thegrid.setRowHeight(r, RowHeightTwips);
    Thegrid.setRow(0);
    Thegrid.setCol(0);
    ReadTable();
}

// ---- column setup ---------------------------------------------------------------------

int TableBuilder::columnCount(const QString& entry)
{
    // Returns 0 for an entry that cannot be used: " 6 " gives 6, while "", "0", "2.5" and a number
    // above MaxColumns give 0.
    bool ok = false;
    const int n = entry.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= MaxColumns ? n : 0;
}

// Applies the count in Collist to the grid, the column widths and the alignment lists. The visible
// alignment lists go back to Left on each call with a usable count, so alignments have to be
// chosen after the count.
void TableBuilder::SetupColumns()
{
    const int n = columnCount(Collist);
    if (n == 0)
        return;  // not a usable count: the grid keeps the last one
    // Cells must be saved before setCols() removes their columns, and can be put back only once
    // the columns exist again. Going from 4 columns to 2 saves columns 2 and 3; going back to 4
    // restores them.
    if (n < Thegrid.cols())
        setAsideColumnsFrom(n);
    const int old = Thegrid.cols();
    Thegrid.setCols(n);
    if (n > old)
        bringBackColumnsBelow(n);
    // A grid width of 9000 and 4 columns give 2100 each. The lower bound keeps the width from
    // going negative when the grid is narrower than 600.
    const double w = std::max(0.0, double(gridWidth() - 600) / n);
    for (int c = 0; c < n; ++c)
        Thegrid.setColWidth(c, int(std::lround(w)));
    // The lists are never removed, only hidden when their column is gone, so index i stays the
    // list of column i.
    if (int(Alignlist.size()) < n)
        Alignlist.resize(size_t(n));
    for (int i = 0; i < int(Alignlist.size()); ++i) {
        AlignList& a = Alignlist[size_t(i)];
        if (i >= n) {
            a.visible = false;
            continue;
        }
        a.width = std::min(int(std::lround(w)), MaxAlignWidth);
        // The position follows the full column width even where MaxAlignWidth makes the list
        // narrower, so that it stays with its column. With w at 2100, list 2 starts 4224 to the
        // right of GridLeft.
        a.left = GridLeft + int(std::lround(i * (w + 12)));
        a.text = QStringLiteral("Left");
        a.visible = true;
    }
    emit changed();
}

// Copies the text of the columns from this index on into m_setAside, under the same row and column
// numbers. Empty cells are passed over, so they neither lengthen a row's list nor overwrite text
// kept there earlier.
void TableBuilder::setAsideColumnsFrom(int columns)
{
    const int rows = Thegrid.rows();
    const int cols = Thegrid.cols();
    if (int(m_setAside.size()) < rows)
        m_setAside.resize(size_t(rows));
    for (int r = 0; r < rows; ++r) {
        std::vector<QString>& aside = m_setAside[size_t(r)];
        for (int c = columns; c < cols; ++c) {
            const QString cell = Thegrid.textAt(r, c);
            if (cell.isEmpty())
                continue;
            if (int(aside.size()) <= c)
                aside.resize(size_t(c + 1));
            aside[size_t(c)] = cell;
        }
    }
}

void TableBuilder::bringBackColumnsBelow(int columns)
{
    for (int r = 0; r < int(m_setAside.size()) && r < Thegrid.rows(); ++r) {
        std::vector<QString>& aside = m_setAside[size_t(r)];
        for (int c = 0; c < columns && c < int(aside.size()); ++c) {
            if (aside[size_t(c)].isEmpty())
                continue;
            Thegrid.setTextAt(r, c, aside[size_t(c)]);
            // Emptied once restored, so that setAsideText() no longer reports it as left out of
            // the table.
            aside[size_t(c)].clear();
        }
    }
}

// Gives the lowest and highest column, counted from 0, with text set aside in some row, or nothing
// if there is none. Text in column 4 of one row and column 6 of another gives 4 and 6, even if
// column 5 is empty.
std::optional<std::pair<int, int>> TableBuilder::setAsideText() const
{
    std::optional<std::pair<int, int>> range;
    for (const std::vector<QString>& aside : m_setAside)
        for (int c = 0; c < int(aside.size()); ++c)
            if (!aside[size_t(c)].isEmpty())
                range = range ? std::pair{std::min(range->first, c), std::max(range->second, c)} : std::pair{c, c};
    return range;
}

void TableBuilder::pickCollist(const QString& text)
{
    Collist = text;
    SetupColumns();
}

// An unusable entry stays in Collist as typed while the grid keeps its columns, so the box and the
// grid can differ for a while.
void TableBuilder::typeCollist(const QString& text)
{
    Collist = text;
    SetupColumns();
}

void TableBuilder::setAlignment(int column, const QString& text)
{
    if (column >= 0 && column < int(Alignlist.size()) && alignItems().contains(text))
        Alignlist[size_t(column)].text = text;
}

// ---- cell editing ---------------------------------------------------------------------

void TableBuilder::appendRow()
{
    // The top row is put back after the grid grows, so the view does not scroll.
    const int top = Thegrid.topRow();
    Thegrid.setRows(Thegrid.rows() + 1);
    Thegrid.setRowHeight(Thegrid.rows() - 1, RowHeightTwips);
    Thegrid.setTopRow(top);
}

void TableBuilder::showCurrentInEditor()
{
    Text1 = Thegrid.text();
    emit text1Changed();
    emit editorFocusRequested(false);
}

void TableBuilder::onRowColChange()
{
    // Keeps spare rows below the current one, growing by one row per move. With 20 rows, moving to
    // row 15 adds the 21st, while row 14 adds none.
    if (Thegrid.row() >= Thegrid.rows() - 5)
        appendRow();
    Thegrid.setSelection(Thegrid.row(), Thegrid.col(), Thegrid.row(), Thegrid.col());
    showCurrentInEditor();
}

// Covers a press on the cell that is already current, where neither row nor column changes.
void TableBuilder::onMouseDown() { showCurrentInEditor(); }

// Stores the text in the editor and the current cell together but emits nothing. Callers that
// change the text themselves emit text1Changed() afterwards so the view follows.
void TableBuilder::setText1(const QString& text)
{
    Text1 = text;
    Thegrid.setText(text);
}

// With 4 columns, Shift+Tab from row 3, column 0 goes to row 2, column 3, and at the very first
// cell it does nothing. Tab in the last cell of the last row adds a row first, so forward movement
// has no end.
void TableBuilder::tabKey(bool back)
{
    const int row = Thegrid.row();
    const int col = Thegrid.col();
    if (back) {
        if (col > 0) {
            Thegrid.setCol(col - 1);
        } else if (row > 0) {
            Thegrid.setCol(Thegrid.cols() - 1);
            Thegrid.setRow(row - 1);
        }
        return;
    }
    if (col < Thegrid.cols() - 1) {
        Thegrid.setCol(col + 1);
        return;
    }
    if (row + 1 >= Thegrid.rows())
        appendRow();
    Thegrid.setCol(0);
    Thegrid.setRow(row + 1);
}

void TableBuilder::insertBreak()
{
    // The break goes to the end of the cell's text, wherever the caret is.
    setText1(Text1 + QStringLiteral(" <BR>"));
    emit text1Changed();
    emit editorFocusRequested(true);
}

// ---- rows -----------------------------------------------------------------------------

void TableBuilder::addRow()
{
    // The new row takes the current index and pushes the old one down. The text set aside has to
    // shift with it, or it would come back in the wrong row; a list that ends above this row has
    // nothing to shift.
    const int row = Thegrid.row();
    Thegrid.addItem(QString(), row);
    Thegrid.setRowHeight(row, RowHeightTwips);
    if (row < int(m_setAside.size()))
        m_setAside.insert(m_setAside.begin() + row, std::vector<QString>());
    setText1(QString());
    emit text1Changed();
    emit editorFocusRequested(false);
}

void TableBuilder::removeRow()
{
    const int row = Thegrid.row();
    // The row's set-aside text goes only if the grid really removed the row, which keeps both in
    // step.
    if (Thegrid.removeItem(row) && row < int(m_setAside.size()))
        m_setAside.erase(m_setAside.begin() + row);
    // The grid never stays below GridRows after a removal.
    while (Thegrid.rows() < GridRows)
        appendRow();
    showCurrentInEditor();
}

// ---- Clear ----------------------------------------------------------------------------

bool TableBuilder::ClearGrid()
{
    Thegrid.setVisible(false);
    bool holdsText = false;
    for (int r = 0; r <= 3 && !holdsText; ++r)
        for (int c = 0; c <= 3 && !holdsText; ++c)
            holdsText = !Thegrid.textAt(r, c).isEmpty();
    Thegrid.setRow(0);
    Thegrid.setCol(0);
    Thegrid.setVisible(true);

    if (holdsText
        && m_session.shell().msgBox(QStringLiteral("OK to clear the screen?"), Msg::Question + Msg::YesNoCancel,
                                    QStringLiteral("Clear Screen"))
            != Msg::Yes)
        return false;

    // setClip() acts on the selected cells, so the selection has to span the whole grid first.
    Thegrid.setSelection(0, 0, Thegrid.rows() - 1, Thegrid.cols() - 1);
    Thegrid.setClip(QString());
    // Must come before SetupColumns(). If the grid had been cut to 2 columns, going back to 4
    // would otherwise restore old text into the cleared cells.
    m_setAside.clear();
    Thegrid.setRows(GridRows);
    Thegrid.setSelection(0, 0, 0, 0);

    Collist = QStringLiteral("4");
    SetupColumns();
    Paddinglist.clear();
    Spacinglist.clear();
    Borderlist = QStringLiteral("Default");
    Widthlist = QStringLiteral("Default");
    setText1(QString());
    emit text1Changed();
    emit changed();
    return true;
}

// ---- reading a table back and spreadsheet paste ---------------------------------------

void TableBuilder::ReadTable()
{
    // Only an open document is read: opening the builder never creates a window.
    DocumentWindow* doc = m_session.openDocument(m_session.ActiveDocument);
    const QString selected = doc ? doc->textbox().selText() : QString();
    ClearGrid();
    // ok() compares the document's selection with this text and uses the span to replace just the
    // table inside it.
    m_readSelection = selected;
    const TableReading reading = TableText::readTable(selected);
    m_readSpan = reading.span;
    Centeredcheck = reading.centered;
    if (!reading.hasTable) {
        emit changed();
        return;
    }
    // Attributes the table does not state keep the values set before.
    if (reading.border)
        Borderlist = *reading.border;
    if (reading.width)
        Widthlist = *reading.width;
    if (reading.spacing)
        Spacinglist = *reading.spacing;
    if (reading.padding)
        Paddinglist = *reading.padding;

    int r = 0;
    for (const TableReading::Row& row : reading.rows) {
        if (row.hasCells) {
            const int count = int(row.cells.size());
            if (Thegrid.cols() < count)
                Thegrid.setCols(count);
            Thegrid.setRow(r);
            Thegrid.setCol(0);
            Thegrid.setSelection(r, 0, r, Thegrid.cols() - 1);
            // Cell by cell rather than through the TAB-joined clip text, so that a TAB
            // inside a cell stays in its cell.
            for (int c = 0; c < count; ++c)
                Thegrid.setTextAt(r, c, row.cells[c]);
        }
        // A row without cells is counted too and leaves an empty grid row. One row is added per
        // table row, so there is room for the next one.
        ++r;
        appendRow();
    }
    // If an earlier row was wider, SetupColumns() sets its extra cells aside: a 5-cell row with a
    // lastCount of 3 leaves columns 3 and 4 in m_setAside. With a count of 0 the box is empty and
    // the grid keeps its columns.
    Collist = reading.lastCount > 0 ? QString::number(reading.lastCount) : QString();
    SetupColumns();
    // The editor shows the cell it writes to.
    Text1 = Thegrid.text();
    emit text1Changed();
    emit changed();
}

void TableBuilder::pasteSpreadsheet()
{
    const QString clip = m_session.shell().clipboardText();
    // ClearGrid leaves the grid alone unless the author agreed: the old rows then stay
    // below the pasted ones with every column they had.
    if (ClearGrid())
        Thegrid.setCols(2);

    int k = 0;
    for (const QString& line : TableText::spreadsheetLines(clip)) {
        Thegrid.addItem(line, k);
        // Each pasted line pushes the older rows down, and their set-aside text moves along. The
        // list starts non-empty and grows with each line, so k is within its bounds.
        if (!m_setAside.empty())
            m_setAside.insert(m_setAside.begin() + k, std::vector<QString>());
        Thegrid.setRowHeight(k, RowHeightTwips);
        ++k;
    }
    // The count is taken from the grid after the lines are in, so SetupColumns() drops no column
    // and just sizes them and their lists.
    Collist = QString::number(Thegrid.cols());
    SetupColumns();
    Text1 = Thegrid.text();
    emit text1Changed();
    emit editorFocusRequested(false);
}

// ---- buttons --------------------------------------------------------------------------

TableAttributes TableBuilder::attributes() const
{
    TableAttributes a;
    a.centered = Centeredcheck;
    a.width = Widthlist;
    a.border = Borderlist;
    a.spacing = Spacinglist;
    a.padding = Paddinglist;
    return a;
}

QString TableBuilder::tableText() const
{
    // Hidden lists are passed as well, which keeps entry c the alignment of column c.
    QStringList alignments;
    for (const AlignList& a : Alignlist)
        alignments << a.text;
    return TableText::tableHtml(Thegrid, attributes(), alignments);
}

void TableBuilder::OKButton_Click(int index)
{
    switch (index) {
    case 0: ok(); break;
    case 1: ClearGrid(); break;
    case 2: cancel(); break;
    default: break;
    }
}

void TableBuilder::ok()
{
    EditBuffer* text = m_session.activeText();
    if (!text) {
        m_session.shell().msgBox(QStringLiteral("No document window can take the table."), Msg::OkOnly,
                                 m_session.ApplicationTitle);
        return;
    }
    // Text in columns the Columns box dropped is not written without the author's word.
    if (const auto aside = setAsideText()) {
        // Columns are counted from 0 inside and from 1 in the message, so 4 and 6 read as "Columns
        // 5 to 7 hold".
        const QString columns = aside->first == aside->second
            ? QStringLiteral("Column %1 holds").arg(aside->first + 1)
            : QStringLiteral("Columns %1 to %2 hold").arg(aside->first + 1).arg(aside->second + 1);
        const QString prompt = columns + QStringLiteral(" text that the table leaves out (Columns is %1).\r\n"
                                                        "Go back to the builder to keep it?")
                                             .arg(Thegrid.cols());
        // Only a clear No writes the table; another answer returns to the builder with everything
        // kept.
        if (m_session.shell().msgBox(prompt, Msg::Question + Msg::YesNo, m_session.ApplicationTitle) != Msg::No)
            return;
    }
    // The table replaces the one it was read from; the text around it in the selection stays.
    if (m_readSpan && text->selLength() == m_readSelection.size() && text->selText() == m_readSelection) {
        const int start = text->selStart();
        // The span counts from the start of the selection: with the selection at 100 and a span of
        // 80 characters from 12, the table is selected from 112 on. If the selection has changed
        // since it was read, this is skipped and the table replaces whatever is selected now.
        text->setSelStart(start + int(m_readSpan->start));
        text->setSelLength(int(m_readSpan->length));
    }
    text->setSelText(tableText());
    unload();
}

void TableBuilder::cancel() { unload(); }

// ---- Edit and Help menus --------------------------------------------------------------

TableBuilder::EditMenuState TableBuilder::editMenuState()
{
    Shell& shell = m_session.shell();
    // The entries follow the active document's edit control; with none active they follow
    // the builder's own focused control, which the commands act on anyway.
    EditBuffer* source = shell.activeChildTextBox();
    if (!source)
        source = m_focused;
    EditMenuState state;
    state.undo = source && source->canUndo();
    state.cut = state.copy = source && source->selLength() > 0;
    // Paste depends on the clipboard alone, not on the control the other entries follow.
    state.paste = !shell.clipboardText().isEmpty();
    return state;
}

void TableBuilder::editUndo()
{
    if (m_focused)
        m_focused->undo();
}

void TableBuilder::editCut()
{
    if (!m_focused)
        return;
    Shell& shell = m_session.shell();
    shell.clearClipboard();
    shell.setClipboardText(m_focused->selText());
    // The text has to be on the clipboard before this, since the selection no longer holds it
    // afterwards.
    m_focused->setSelText(QString());
    m_session.setModified(m_session.ActiveDocument, true);
}

void TableBuilder::editCopy()
{
    if (!m_focused)
        return;
    Shell& shell = m_session.shell();
    shell.clearClipboard();
    shell.setClipboardText(m_focused->selText());
}

void TableBuilder::editPaste()
{
    if (m_focused)
        m_focused->setSelText(m_session.shell().clipboardText());
}

void TableBuilder::onlineHelp() { m_session.shell().showHelp(QString()); }

// ---- Insert > Tables ------------------------------------------------------------------

void runTablesCommand(Session& s)
{
    TableBuilderState& state = s.subsystems().tableBuilder();
    // A builder that is already open is shown again with its contents; nothing is read from the
    // document.
    if (state.current) {
        s.shell().showForm(*state.current, FormShow::Modeless);
        return;
    }
    // A closed builder is kept until the next one is opened and is destroyed here.
    state.retired.reset();
    state.current = std::make_unique<TableBuilder>(s);
    TableBuilder* builder = state.current.get();
    QObject::connect(builder, &FormModel::unloadRequested, builder, [&state, builder] {
        // The signal comes from the builder itself, so destroying it here would delete an object
        // whose code is still running. Moving it to retired keeps it alive and empties current, so
        // the next command makes a new builder.
        if (state.current.get() == builder)
            state.retired = std::move(state.current);
    });
    builder->load();
    s.shell().showForm(*builder, FormShow::Modeless);
}

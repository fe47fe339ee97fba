// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

// A grid of string cells with a current cell, a selected range, a first visible row and a
// height per row and width per column in twips. Rows and columns count from 0; the fixed
// rows and columns (headers) come first and can hold text but never the current cell.
//
// Every operation that names a row or column out of range (or puts the current cell into
// a fixed row or column) is refused: it returns false, changes nothing and leaves the
// reason in lastError().
//
// Moving the current cell raises RowColChange synchronously, after the new position is in
// place and before the setter returns; a handler may use the grid again (add rows, move
// the selection) from inside the signal.
class GridModel : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultRowHeight = 240;   // twips
    static constexpr int DefaultColWidth = 1000;   // twips

    GridModel(int rows, int cols, int fixedRows = 0, int fixedCols = 0, QObject* parent = nullptr);

    // Why the last refused operation was refused; empty after a successful one.
    QString lastError() const { return m_lastError; }

    // ---- size --------------------------------------------------------------------------
    int rows() const { return int(m_cells.size()); }
    int cols() const { return m_cols; }
    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    // New rows and columns are empty; the cells beyond a smaller count are dropped. The
    // count must leave at least one row (column) outside the fixed ones. The current cell,
    // the selection and the first visible row are pulled back inside a smaller grid.
    bool setRows(int rows);
    bool setCols(int cols);

    // ---- cells -------------------------------------------------------------------------
    // The current cell's text (the grid's default property).
    QString text() const { return m_cells[m_row][m_col]; }
    bool setText(const QString& text) { return setTextAt(m_row, m_col, text); }
    // Any cell, fixed ones included; an out-of-range read gives "".
    QString textAt(int row, int col) const;
    bool setTextAt(int row, int col, const QString& text);
    // The texts of one row (cols() entries); empty for an out-of-range row.
    QStringList rowTexts(int row) const;

    // ---- current cell ------------------------------------------------------------------
    int row() const { return m_row; }
    int col() const { return m_col; }
    // Raises RowColChange when the current cell actually moves.
    bool setRow(int row);
    bool setCol(int col);

    // ---- selection ---------------------------------------------------------------------
    // As set; a range whose start lies after its end is read as running between the two.
    int selStartRow() const { return m_selStartRow; }
    int selEndRow() const { return m_selEndRow; }
    int selStartCol() const { return m_selStartCol; }
    int selEndCol() const { return m_selEndCol; }
    bool setSelStartRow(int row);
    bool setSelEndRow(int row);
    bool setSelStartCol(int col);
    bool setSelEndCol(int col);
    // All four at once (one selectionChanged).
    bool setSelection(int startRow, int startCol, int endRow, int endCol);

    // The selected cells: TAB between the cells of a row, CR between rows.
    QString clip() const;
    // Fills the selected cells from the range's first cell: the TAB-separated fields go
    // left to right, and lines (split at CR LF, CR or LF) go to the rows below; what lies
    // outside the range is dropped, cells without a field keep their text. "" empties
    // every selected cell.
    void setClip(const QString& clip);

    // ---- rows as items -----------------------------------------------------------------
    // Inserts a row before row index (rows() appends); its cells take the TAB-separated
    // fields of item from column 0. More fields than columns widen the grid, so nothing
    // handed in is lost. The current row keeps its index; rows at or below the insertion
    // move down. The index must not lie inside the fixed rows.
    bool addItem(const QString& item, int index);
    bool addItem(const QString& item) { return addItem(item, rows()); }
    // Deletes row index (not a fixed row, and never the last row outside them).
    bool removeItem(int index);

    // ---- scrolling and layout ----------------------------------------------------------
    int topRow() const { return m_topRow; }
    bool setTopRow(int row);
    int rowHeight(int row) const;
    bool setRowHeight(int row, int twips);
    int colWidth(int col) const;
    bool setColWidth(int col, int twips);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    // ---- user events (the view reports them; the builders handle them) ------------------
    // The user put the current cell (and the selection) on a cell with the mouse or keys.
    bool userMoveTo(int row, int col);
    void userMouseDown() { emit MouseDown(); }
    void userClick() { emit Click(); }

signals:
    // The current cell moved.
    void RowColChange();
    // A mouse button went down on the grid.
    void MouseDown();
    // The grid was clicked.
    void Click();

    // For the view.
    void cellChanged(int row, int col);
    void rowsInserted(int index, int count);
    void rowsRemoved(int index, int count);
    void colsChanged();                 // the column count changed
    void rowHeightChanged(int row);
    void colWidthChanged(int col);
    void selectionChanged();
    void topRowChanged();
    void visibleChanged(bool visible);

private:
    bool fail(const QString& why);
    bool ok();
    bool validRow(int row) const { return row >= 0 && row < rows(); }
    bool validCol(int col) const { return col >= 0 && col < m_cols; }
    bool movableRow(int row) const { return row >= m_fixedRows && row < rows(); }
    bool movableCol(int col) const { return col >= m_fixedCols && col < m_cols; }
    // Pulls the positions back inside the grid after it shrank.
    void clampPositions();

    std::vector<std::vector<QString>> m_cells;  // [row][col]
    std::vector<int> m_rowHeights;
    std::vector<int> m_colWidths;
    int m_cols = 0;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    int m_row = 0;
    int m_col = 0;
    int m_selStartRow = 0;
    int m_selEndRow = 0;
    int m_selStartCol = 0;
    int m_selEndCol = 0;
    int m_topRow = 0;
    bool m_visible = true;
    QString m_lastError;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridmodel.h"

#include <algorithm>

namespace {
// Refusal reasons handed to fail() and read back through lastError(). InvalidCount covers both a
// row or column count that would leave nothing outside the fixed ones and a negative height or
// width.
const QString InvalidRow = QStringLiteral("Invalid Row value");
const QString InvalidCol = QStringLiteral("Invalid Column value");
const QString InvalidCount = QStringLiteral("Invalid property value");
const QString FixedCell = QStringLiteral("Cannot put the current cell in a fixed row or column");
const QString LastRow = QStringLiteral("Cannot remove the last non-fixed row");
}

// Sizes that are too small are raised here, not refused: rows 1 with fixedRows 2 gives 3 rows.
// m_cols is computed from the fixedCols parameter because members are initialised in declaration
// order, and m_cols is declared before m_fixedCols.
GridModel::GridModel(int rows, int cols, int fixedRows, int fixedCols, QObject* parent)
    : QObject(parent),
      m_cols(std::max(cols, std::max(fixedCols, 0) + 1)),
      m_fixedRows(std::max(fixedRows, 0)),
      m_fixedCols(std::max(fixedCols, 0))
{
    const int n = std::max(rows, m_fixedRows + 1);
    m_cells.assign(size_t(n), std::vector<QString>(size_t(m_cols)));
    m_rowHeights.assign(size_t(n), DefaultRowHeight);
    m_colWidths.assign(size_t(m_cols), DefaultColWidth);
    // All positions start at the first cell outside the fixed ones, which exists because the sizes
    // above leave at least one such row and column.
    m_row = m_selStartRow = m_selEndRow = m_topRow = m_fixedRows;
    m_col = m_selStartCol = m_selEndCol = m_fixedCols;
}

// Returns false so that a caller can record the reason and leave in one statement, before it has
// changed anything.
bool GridModel::fail(const QString& why)
{
    m_lastError = why;
    return false;
}

bool GridModel::ok()
{
    m_lastError.clear();
    return true;
}

// ---- size ------------------------------------------------------------------------------

bool GridModel::setRows(int n)
{
    // Besides protecting the last non-fixed row, this turns away zero and negative counts, so the
    // size_t casts below cannot wrap.
    if (n <= m_fixedRows)
        return fail(InvalidCount);
    const int old = rows();
    if (n == old)
        return ok();
    if (n > old) {
        // New rows get m_cols cells each, and m_rowHeights grows alongside: the two vectors must
        // keep one entry per row, as both are indexed after the same validRow() check.
        m_cells.resize(size_t(n), std::vector<QString>(size_t(m_cols)));
        m_rowHeights.resize(size_t(n), DefaultRowHeight);
        emit rowsInserted(old, n - old);
    } else {
        m_cells.resize(size_t(n));
        m_rowHeights.resize(size_t(n));
        // Reports the first removed index and the count: going from 10 rows to 7 emits
        // rowsRemoved(7, 3).
        emit rowsRemoved(n, old - n);
        clampPositions();
    }
    return ok();
}

bool GridModel::setCols(int n)
{
    if (n <= m_fixedCols)
        return fail(InvalidCount);
    if (n == m_cols)
        return ok();
    // validCol() tests against m_cols alone, so every row and m_colWidths must have the new length
    // by the time colsChanged lets a handler read the grid.
    for (auto& r : m_cells)
        r.resize(size_t(n));
    m_colWidths.resize(size_t(n), DefaultColWidth);
    m_cols = n;
    emit colsChanged();
    clampPositions();
    return ok();
}

// Only upper bounds are checked. The callers leave at least one row and column outside the fixed
// ones, so a current cell pulled back to the last row or column never lands on a fixed one.
// However many of the four selection values move, selectionChanged is raised once.
void GridModel::clampPositions()
{
    const int lastRow = rows() - 1;
    const int lastCol = m_cols - 1;
    bool selMoved = false;
    auto clamp = [&selMoved](int& v, int last) {
        if (v > last) {
            v = last;
            selMoved = true;
        }
    };
    clamp(m_selStartRow, lastRow);
    clamp(m_selEndRow, lastRow);
    clamp(m_selStartCol, lastCol);
    clamp(m_selEndCol, lastCol);
    if (selMoved)
        emit selectionChanged();
    if (m_topRow > lastRow) {
        m_topRow = lastRow;
        emit topRowChanged();
    }
    if (m_row > lastRow || m_col > lastCol) {
        m_row = std::min(m_row, lastRow);
        m_col = std::min(m_col, lastCol);
        emit RowColChange();
    }
}

// ---- cells -----------------------------------------------------------------------------

QString GridModel::textAt(int row, int col) const
{
    if (!validRow(row) || !validCol(col))
        return {};
    return m_cells[size_t(row)][size_t(col)];
}

bool GridModel::setTextAt(int row, int col, const QString& text)
{
    if (!validRow(row))
        return fail(InvalidRow);
    if (!validCol(col))
        return fail(InvalidCol);
    QString& cell = m_cells[size_t(row)][size_t(col)];
    // Writing the text a cell already holds counts as success but raises no signal.
    if (cell != text) {
        cell = text;
        emit cellChanged(row, col);
    }
    return ok();
}

QStringList GridModel::rowTexts(int row) const
{
    QStringList out;
    if (!validRow(row))
        return out;
    out.reserve(m_cols);
    for (const QString& c : m_cells[size_t(row)])
        out << c;
    return out;
}

// ---- current cell ----------------------------------------------------------------------

bool GridModel::setRow(int row)
{
    if (!validRow(row))
        return fail(InvalidRow);
    if (row < m_fixedRows)
        return fail(FixedCell);
    // The error is cleared before the signal, not after, so a reason left by a handler's own
    // refused call is still in lastError() when this returns.
    ok();
    if (row != m_row) {
        m_row = row;
        emit RowColChange();
    }
    return true;
}

bool GridModel::setCol(int col)
{
    if (!validCol(col))
        return fail(InvalidCol);
    if (col < m_fixedCols)
        return fail(FixedCell);
    ok();
    if (col != m_col) {
        m_col = col;
        emit RowColChange();
    }
    return true;
}

// Both coordinates are checked before either is stored, and they change together, so a diagonal
// move raises one RowColChange where setRow() followed by setCol() would raise two.
bool GridModel::userMoveTo(int row, int col)
{
    if (!movableRow(row))
        return fail(validRow(row) ? FixedCell : InvalidRow);
    if (!movableCol(col))
        return fail(validCol(col) ? FixedCell : InvalidCol);
    ok();
    // The selection shrinks to the target cell first, so a RowColChange handler already finds it
    // there.
    setSelection(row, col, row, col);
    if (row != m_row || col != m_col) {
        m_row = row;
        m_col = col;
        emit RowColChange();
    }
    return true;
}

// ---- selection -------------------------------------------------------------------------

bool GridModel::setSelStartRow(int row)
{
    return setSelection(row, m_selStartCol, m_selEndRow, m_selEndCol);
}

bool GridModel::setSelEndRow(int row)
{
    return setSelection(m_selStartRow, m_selStartCol, row, m_selEndCol);
}

bool GridModel::setSelStartCol(int col)
{
    return setSelection(m_selStartRow, col, m_selEndRow, m_selEndCol);
}

bool GridModel::setSelEndCol(int col)
{
    return setSelection(m_selStartRow, m_selStartCol, m_selEndRow, col);
}

// Fixed rows and columns are accepted here, unlike for the current cell. The corners are stored
// unsorted; clip() and setClip() sort them when they read the range.
bool GridModel::setSelection(int startRow, int startCol, int endRow, int endCol)
{
    if (!validRow(startRow) || !validRow(endRow))
        return fail(InvalidRow);
    if (!validCol(startCol) || !validCol(endCol))
        return fail(InvalidCol);
    if (startRow != m_selStartRow || endRow != m_selEndRow || startCol != m_selStartCol
        || endCol != m_selEndCol) {
        m_selStartRow = startRow;
        m_selEndRow = endRow;
        m_selStartCol = startCol;
        m_selEndCol = endCol;
        emit selectionChanged();
    }
    return ok();
}

// Separators go between items only: a 2 by 2 range holding a, b, c, d gives a TAB b CR c TAB d,
// with no CR at the end.
QString GridModel::clip() const
{
    const int r0 = std::min(m_selStartRow, m_selEndRow), r1 = std::max(m_selStartRow, m_selEndRow);
    const int c0 = std::min(m_selStartCol, m_selEndCol), c1 = std::max(m_selStartCol, m_selEndCol);
    QString out;
    for (int r = r0; r <= r1; ++r) {
        if (r > r0)
            out += QLatin1Char('\r');
        for (int c = c0; c <= c1; ++c) {
            if (c > c0)
                out += QLatin1Char('\t');
            out += m_cells[size_t(r)][size_t(c)];
        }
    }
    return out;
}

void GridModel::setClip(const QString& clip)
{
    const int r0 = std::min(m_selStartRow, m_selEndRow), r1 = std::max(m_selStartRow, m_selEndRow);
    const int c0 = std::min(m_selStartCol, m_selEndCol), c1 = std::max(m_selStartCol, m_selEndCol);
    // Needs its own branch: the loop below would see one empty field and clear just the first
    // cell.
    if (clip.isEmpty()) {
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                setTextAt(r, c, QString());
        ok();
        return;
    }
    int r = r0;
    int c = c0;
    qsizetype start = 0;
    const qsizetype n = clip.size();
    // Runs one step past the text and treats the end as a line break, so the last field is written
    // too. With a TAB b CR LF c and a 2 by 2 range, the first row gets a and b, the next row
    // starts with c, and the fourth cell keeps its text.
    for (qsizetype i = 0; i <= n && r <= r1; ++i) {
        const QChar ch = i < n ? clip[i] : QChar(u'\n');
        if (ch != u'\t' && ch != u'\r' && ch != u'\n')
            continue;
        if (c <= c1)
            setTextAt(r, c, clip.mid(start, i - start));
        if (ch == u'\t') {
            ++c;
        } else {
            // Steps over the LF of a CR LF pair, which would otherwise count as a second line
            // break and skip a row.
            if (ch == u'\r' && i + 1 < n && clip[i + 1] == u'\n')
                ++i;
            ++r;
            c = c0;
        }
        start = i + 1;
    }
    ok();
}

// ---- rows as items ---------------------------------------------------------------------

bool GridModel::addItem(const QString& item, int index)
{
    // An index equal to rows() passes, which is how the one-argument overload appends.
    if (index < m_fixedRows || index > rows())
        return fail(InvalidRow);
    const QStringList fields = item.split(QLatin1Char('\t'));
    // Widening comes first because the new row is sized from m_cols: five fields in a three-column
    // grid make it five columns wide, and colsChanged is raised before rowsInserted.
    if (fields.size() > m_cols)
        setCols(int(fields.size()));
    std::vector<QString> cells(static_cast<size_t>(m_cols));
    for (qsizetype i = 0; i < fields.size(); ++i)
        cells[size_t(i)] = fields[i];
    // The selection and the first visible row keep their indexes as well, so they may now refer to
    // different contents.
    m_cells.insert(m_cells.begin() + index, std::move(cells));
    m_rowHeights.insert(m_rowHeights.begin() + index, DefaultRowHeight);
    emit rowsInserted(index, 1);
    return ok();
}

bool GridModel::removeItem(int index)
{
    if (index < m_fixedRows || index >= rows())
        return fail(InvalidRow);
    // Keeps one row outside the fixed ones, which clampPositions() relies on.
    if (rows() - 1 <= m_fixedRows)
        return fail(LastRow);
    m_cells.erase(m_cells.begin() + index);
    m_rowHeights.erase(m_rowHeights.begin() + index);
    emit rowsRemoved(index, 1);
    // Positions move only if they now lie past the end: with 4 rows and the current row 3,
    // removing row 1 leaves 3 rows and moves the current row to 2.
    clampPositions();
    return ok();
}

// ---- scrolling and layout --------------------------------------------------------------

bool GridModel::setTopRow(int row)
{
    // A fixed row is refused as the first visible row, with the same reason as one out of range.
    if (!movableRow(row))
        return fail(InvalidRow);
    if (row != m_topRow) {
        m_topRow = row;
        emit topRowChanged();
    }
    return ok();
}

int GridModel::rowHeight(int row) const
{
    return validRow(row) ? m_rowHeights[size_t(row)] : 0;
}

bool GridModel::setRowHeight(int row, int twips)
{
    if (!validRow(row))
        return fail(InvalidRow);
    // Zero is a valid height; only negative values are refused.
    if (twips < 0)
        return fail(InvalidCount);
    if (m_rowHeights[size_t(row)] != twips) {
        m_rowHeights[size_t(row)] = twips;
        emit rowHeightChanged(row);
    }
    return ok();
}

int GridModel::colWidth(int col) const
{
    return validCol(col) ? m_colWidths[size_t(col)] : 0;
}

bool GridModel::setColWidth(int col, int twips)
{
    if (!validCol(col))
        return fail(InvalidCol);
    if (twips < 0)
        return fail(InvalidCount);
    if (m_colWidths[size_t(col)] != twips) {
        m_colWidths[size_t(col)] = twips;
        emit colWidthChanged(col);
    }
    return ok();
}

// Cannot be refused, so it leaves lastError() as it was.
void GridModel::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged(visible);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridview.h"

#include "app/twips.h"

#include "builders/gridmodel.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

// The grid's cells as a Qt item model. It keeps its own counts so that the view is told
// of every change in the order the item-model protocol wants, after the grid has made it.
class GridItemModel : public QAbstractTableModel {
public:
    // GridView creates this model before it connects its own slots to the grid. Qt calls slots in
    // the order they were connected, so the counts here are already updated when the view sizes
    // new rows or selects cells; connecting the view first would have it work on rows this model
    // does not know yet.
    explicit GridItemModel(GridModel& grid, QObject* parent)
        : QAbstractTableModel(parent), m_grid(grid), m_rows(grid.rows()), m_cols(grid.cols())
    {
        connect(&grid, &GridModel::cellChanged, this, [this](int r, int c) {
            const QModelIndex i = index(r, c);
            emit dataChanged(i, i, {Qt::DisplayRole});
        });
        connect(&grid, &GridModel::rowsInserted, this, [this](int at, int n) {
            // The last row is inclusive: three rows inserted at 2 are rows 2 to 4.
            beginInsertRows({}, at, at + n - 1);
            m_rows += n;
            endInsertRows();
        });
        connect(&grid, &GridModel::rowsRemoved, this, [this](int at, int n) {
            beginRemoveRows({}, at, at + n - 1);
            m_rows -= n;
            endRemoveRows();
        });
        // The signal does not say where columns changed, so the change is reported at the right
        // edge. Going from 4 to 6 columns inserts 4 and 5, going back removes them, and an equal
        // count reports nothing.
        connect(&grid, &GridModel::colsChanged, this, [this] {
            const int n = m_grid.cols();
            if (n > m_cols) {
                beginInsertColumns({}, m_cols, n - 1);
                m_cols = n;
                endInsertColumns();
            } else if (n < m_cols) {
                beginRemoveColumns({}, n, m_cols - 1);
                m_cols = n;
                endRemoveColumns();
            }
        });
    }

    // A valid parent means a cell, and cells in a table have no children.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_cols; }

    QVariant data(const QModelIndex& i, int role) const override
    {
        if (!i.isValid())
            return {};
        const bool fixed = i.row() < m_grid.fixedRows() || i.column() < m_grid.fixedCols();
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole: {
            const QString t = m_grid.textAt(i.row(), i.column());
            // An empty cell answers with no value for the tooltip, so no tooltip is shown for it.
            return role == Qt::ToolTipRole && t.isEmpty() ? QVariant() : QVariant(t);
        }
        case Qt::BackgroundRole:
            return fixed ? QVariant(QColor(0xC0, 0xC0, 0xC0)) : QVariant();
        case Qt::TextAlignmentRole:
            return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        if (!i.isValid())
            return Qt::NoItemFlags;
        if (i.row() < m_grid.fixedRows() || i.column() < m_grid.fixedCols())
            return Qt::ItemIsEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

private:
    GridModel& m_grid;
    int m_rows;
    int m_cols;
};

// Sizes, current cell, selection and top row are copied from the grid first, and the signals are
// connected afterwards, the scroll bar's last. Setting up the view therefore does not write a
// scroll position back into the grid.
GridView::GridView(GridModel& model, QWidget* parent)
    : QTableView(parent), m_grid(model), m_items(new GridItemModel(model, this))
{
    setModel(m_items);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Tab moves the focus out of the grid instead of from cell to cell.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Without this the style's own minimum would widen narrow columns; rows are treated alike
    // below.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    // Per-item scrolling makes the vertical bar's value a row number. scrollTo calculates with it
    // as such, so per-pixel scrolling would break it.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    if (model.fixedRows() > 0) {
        // The fixed rows drawn again over the top of the viewport, so that they stay in
        // view while the others scroll beneath. Clicks and the wheel pass through to the
        // grid, which finds the cell under the pointer itself.
        m_fixed = new QTableView(this);
        m_fixed->setModel(m_items);
        // Sharing the selection model makes selection and current cell appear alike in both views.
        // It has to follow setModel, which installs a selection model of its own.
        m_fixed->setSelectionModel(selectionModel());
        m_fixed->setFocusPolicy(Qt::NoFocus);
        m_fixed->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_fixed->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_fixed->setWordWrap(false);
        m_fixed->setFrameShape(QFrame::NoFrame);
        m_fixed->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_fixed->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_fixed->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        for (QHeaderView* h : {m_fixed->horizontalHeader(), m_fixed->verticalHeader()}) {
            h->hide();
            h->setSectionResizeMode(QHeaderView::Fixed);
            h->setMinimumSectionSize(1);
        }
        // The second view has the same rows as the first, so those past the fixed ones must be
        // hidden one by one.
        for (int r = model.fixedRows(); r < model.rows(); ++r)
            m_fixed->setRowHidden(r, true);
        // Each bar drives the other. This settles at once, because setValue emits nothing when the
        // value is unchanged.
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_fixed->horizontalScrollBar(),
                &QScrollBar::setValue);
        connect(m_fixed->horizontalScrollBar(), &QScrollBar::valueChanged, horizontalScrollBar(),
                &QScrollBar::setValue);
        m_fixed->show();
    }

    applyRowHeights(0, model.rows());
    applyColWidths();
    showCurrentCell();
    showSelection();
    showTopRow();
    setVisible(model.isVisible());

    connect(&model, &GridModel::rowsInserted, this, [this](int at, int n) {
        if (m_fixed) {
            // New rows start out visible in the second view. With one fixed row, two rows inserted
            // at 3 must both be hidden there.
            for (int r = at; r < at + n; ++r)
                m_fixed->setRowHidden(r, r >= m_grid.fixedRows());
        }
        applyRowHeights(at, n);
        showSelection();
    });
    connect(&model, &GridModel::rowsRemoved, this, [this](int, int) { showSelection(); });
    connect(&model, &GridModel::colsChanged, this, [this] {
        applyColWidths();
        showSelection();
    });
    connect(&model, &GridModel::rowHeightChanged, this, [this](int r) { applyRowHeights(r, 1); });
    connect(&model, &GridModel::colWidthChanged, this, [this](int c) { applyColWidth(c); });
    connect(&model, &GridModel::RowColChange, this, [this] { showCurrentCell(); });
    connect(&model, &GridModel::selectionChanged, this, [this] { showSelection(); });
    connect(&model, &GridModel::topRowChanged, this, [this] { showTopRow(); });
    connect(&model, &GridModel::visibleChanged, this, [this](bool v) { setVisible(v); });
    // m_syncing marks scrolling done by the view's own code. Without this test, a position on its
    // way from the grid to the bar would be written back halfway through.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (m_syncing)
            return;
        // Under the fixed rows lies the row the scroll bar names; the first row seen below
        // them comes that many rows later.
        const int top = rowAt(0) + (m_fixed ? m_grid.fixedRows() : 0);
        // With one fixed row and the bar at 4, top is 5. rowAt gives -1 when there is no row,
        // which ends up below fixedRows and is dropped here.
        if (top >= m_grid.fixedRows() && top < m_grid.rows())
            m_grid.setTopRow(top);
    });
}

GridView::~GridView() = default;

// The range is cut to the rows that exist, and a row is at least one pixel high even if its height
// in twips rounds to 0.
void GridView::applyRowHeights(int first, int count)
{
    const int last = std::min(first + count, m_grid.rows());
    for (int r = std::max(first, 0); r < last; ++r) {
        const int px = std::max(1, Twips::toPxY(m_grid.rowHeight(r)));
        setRowHeight(r, px);
        if (m_fixed && r < m_grid.fixedRows())
            m_fixed->setRowHeight(r, px);
    }
    // Only a change that reaches the fixed rows can alter the height of the view that repeats
    // them.
    if (m_fixed && first < m_grid.fixedRows())
        layoutFixedRows();
}

// A column's width leaves out the line between columns, which Qt draws inside it.
void GridView::applyColWidth(int col)
{
    // At 96 DPI, 1500 twips make 100 pixels, or 101 with the grid lines shown.
    const int px = std::max(1, Twips::toPxX(m_grid.colWidth(col)) + (showGrid() ? 1 : 0));
    setColumnWidth(col, px);
    if (m_fixed)
        m_fixed->setColumnWidth(col, px);
}

// Adds up the pixel heights already set, so the rounding of each row is included; converting the
// sum of the twips could differ by some pixels.
int GridView::fixedHeight() const
{
    int h = 0;
    for (int r = 0; r < m_grid.fixedRows(); ++r)
        h += rowHeight(r);
    return h;
}

void GridView::layoutFixedRows()
{
    if (!m_fixed)
        return;
    // The viewport's geometry is in this widget's coordinates, and the second view is a child of
    // this widget, so it can be used unconverted.
    const QRect v = viewport()->geometry();
    m_fixed->setGeometry(v.x(), v.y(), v.width(), std::min(fixedHeight(), v.height()));
    m_fixed->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
}

// Qt calls this when the layout changes, for instance on a resize, so the second view follows the
// viewport from here.
void GridView::updateGeometries()
{
    QTableView::updateGeometries();
    layoutFixedRows();
}

// The second view starts at the viewport's top left corner, so one point serves for both. It must
// be asked first, because indexAt alone would return the scrolled row hidden beneath it.
QModelIndex GridView::cellAt(const QPoint& pos) const
{
    if (m_fixed && pos.y() < m_fixed->height())
        return m_fixed->indexAt(pos);
    return indexAt(pos);
}

// Qt takes a row beneath the fixed ones for visible, so its result is corrected afterwards. With
// one fixed row and the bar at 3, row 3 is covered, since 3 < 3 + 1; the bar goes to 2 and row 3
// appears right under the fixed row.
void GridView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!m_fixed || !index.isValid()) {
        QTableView::scrollTo(index, hint);
        return;
    }
    QScrollBar* bar = verticalScrollBar();
    const int fixed = m_grid.fixedRows();
    const int before = bar->value();
    // The old value is kept because showTopRow calls with the flag already set. Clearing it at the
    // end would let that call write the top row back to the grid.
    const bool syncing = m_syncing;
    m_syncing = true;
    QTableView::scrollTo(index, hint);
    if (index.row() < fixed) {
        // Always in view: only the column may have had to come into view.
        bar->setValue(before);
    } else if (index.row() < bar->value() + fixed) {
        // The rows the scroll bar puts at the top lie under the fixed ones: bring the row
        // out just below them.
        bar->setValue(std::max(0, index.row() - fixed));
    }
    m_syncing = syncing;
    // The scroll bar's handler was held off above, so the new top row is reported here, limited to
    // the last row.
    if (!m_syncing)
        m_grid.setTopRow(std::min(bar->value() + fixed, m_grid.rows() - 1));
}

void GridView::applyColWidths()
{
    for (int c = 0; c < m_grid.cols(); ++c)
        applyColWidth(c);
}

void GridView::showCurrentCell()
{
    const QModelIndex i = m_items->index(m_grid.row(), m_grid.col());
    if (!i.isValid())
        return;
    m_syncing = true;
    // NoUpdate moves the current cell and leaves the selection alone, which showSelection sets by
    // itself.
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
    m_syncing = false;
}

// The grid's selection may run backwards, but QItemSelection wants its top left and bottom right
// corners. A start at row 5, column 3 and an end at row 2, column 4 become rows 2 to 5 and columns
// 3 to 4.
void GridView::showSelection()
{
    const int r0 = std::min(m_grid.selStartRow(), m_grid.selEndRow());
    const int r1 = std::max(m_grid.selStartRow(), m_grid.selEndRow());
    const int c0 = std::min(m_grid.selStartCol(), m_grid.selEndCol());
    const int c1 = std::max(m_grid.selStartCol(), m_grid.selEndCol());
    const QItemSelection sel(m_items->index(r0, c0), m_items->index(r1, c1));
    m_syncing = true;
    selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
    m_syncing = false;
}

// A top row of 5 with one fixed row leaves the bar at 4, given enough rows to scroll, and the
// scroll bar's handler would count that as 5 again.
void GridView::showTopRow()
{
    const QModelIndex i = m_items->index(m_grid.topRow(), 0);
    if (!i.isValid())
        return;
    m_syncing = true;
    scrollTo(i, QAbstractItemView::PositionAtTop);
    m_syncing = false;
}

// The grid's current cell stays the anchor and only the far corner moves. Fixed cells are clamped
// away, which needs at least one row and one column that are not fixed, since std::clamp requires
// its lower bound not to exceed the upper.
void GridView::extendSelectionTo(int row, int col)
{
    row = std::clamp(row, m_grid.fixedRows(), m_grid.rows() - 1);
    col = std::clamp(col, m_grid.fixedCols(), m_grid.cols() - 1);
    m_grid.setSelection(m_grid.row(), m_grid.col(), row, col);
    scrollTo(m_items->index(row, col));
}

// The base class is not called, so Qt's own selecting does not compete with the grid's. A drag can
// start only if the grid accepts the move, but userMouseDown follows in either case, and after the
// move, so it finds the new current cell.
void GridView::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    const QModelIndex i = cellAt(event->position().toPoint());
    if (i.isValid() && m_grid.userMoveTo(i.row(), i.column())) {
        m_pressed = true;
        scrollTo(i);
    }
    m_grid.userMouseDown();
    event->accept();
}

void GridView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed || !(event->buttons() & Qt::LeftButton))
        return;
    const QModelIndex i = cellAt(event->position().toPoint());
    if (i.isValid())
        extendSelectionTo(i.row(), i.column());
}

void GridView::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressed = false;
    // Letting go outside the view raises no click, as with a push button.
    if (rect().contains(event->position().toPoint()))
        m_grid.userClick();
    event->accept();
}

// Qt sends the second press of a double click as this event; handling it as a press keeps quick
// clicks from being lost.
void GridView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void GridView::keyPressEvent(QKeyEvent* event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // The moving end: the selection's far corner when it starts at the current cell.
    int row = m_grid.row();
    int col = m_grid.col();
    // With the current cell in row 2 and the selection reaching row 5, Shift and Down go on to row
    // 6. A selection that starts elsewhere is not continued, and the move counts from the current
    // cell.
    if (shift && m_grid.selStartRow() == row && m_grid.selStartCol() == col) {
        row = m_grid.selEndRow();
        col = m_grid.selEndCol();
    }
    // A page is the number of rows that fit, judged by the height of the row at the moving end:
    // 200 pixels at 20 each give 10. The inner limit prevents division by zero, the outer one a
    // page of no rows.
    const int page = std::max(1, viewport()->height() / std::max(1, rowHeight(std::max(row, 0))));
    switch (event->key()) {
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    case Qt::Key_Left: --col; break;
    case Qt::Key_Right: ++col; break;
    case Qt::Key_PageUp: row -= page; break;
    case Qt::Key_PageDown: row += page; break;
    case Qt::Key_Home:
        col = m_grid.fixedCols();
        if (ctrl)
            row = m_grid.fixedRows();
        break;
    case Qt::Key_End:
        col = m_grid.cols() - 1;
        if (ctrl)
            row = m_grid.rows() - 1;
        break;
    default:
        // An ignored key goes on to the parent widget, which may have a use for it.
        event->ignore();
        return;
    }
    // The steps above may run past the edges because they are pulled back here; Up in the first
    // row that is not fixed stays there.
    row = std::clamp(row, m_grid.fixedRows(), m_grid.rows() - 1);
    col = std::clamp(col, m_grid.fixedCols(), m_grid.cols() - 1);
    if (shift) {
        extendSelectionTo(row, col);
    } else if (m_grid.userMoveTo(row, col)) {
        scrollTo(m_items->index(row, col));
    }
    event->accept();
}

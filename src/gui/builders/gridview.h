// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableView>

class GridModel;
class GridItemModel;

// The Qt view of a GridModel: shows its cells, row heights and column widths (twips), its
// fixed rows and columns in the button colour, its current cell, selection and first
// visible row. Nobody types into it: a mouse press or a navigation key moves the model's
// current cell (RowColChange) and selection, then the model raises MouseDown; a release
// raises Click. Dragging with the button held, or Shift with a navigation key, extends
// the selection. Scrolling writes the first visible row back into the model. The fixed
// rows stay in view above the scrolling ones: a second view over the top of the viewport
// shows only them.
class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(GridModel& model, QWidget* parent = nullptr);
    ~GridView() override;

    GridModel& grid() { return m_grid; }

    // Scrolls the rows below the fixed ones only; a fixed row is always in view.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void updateGeometries() override;

private:
    void applyRowHeights(int first, int count);
    void applyColWidth(int col);
    void applyColWidths();
    void showCurrentCell();
    void showSelection();
    void showTopRow();
    void extendSelectionTo(int row, int col);
    // The cell under a point of the viewport, the fixed rows above the scrolling ones.
    QModelIndex cellAt(const QPoint& pos) const;
    int fixedHeight() const;
    void layoutFixedRows();

    GridModel& m_grid;
    GridItemModel* m_items;
    QTableView* m_fixed = nullptr;  // the fixed rows, kept at the top
    bool m_syncing = false;
    bool m_pressed = false;
};

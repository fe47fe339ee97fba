// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "imageview.h"
#include "mapdocument.h"

// The picture with its areas drawn over it. Draws new areas with the current tool, selects,
// moves and resizes them with the mouse, and moves and resizes the selected one with keys.
class MapCanvas : public ImageView {
    Q_OBJECT
public:
    enum class Tool { Select, Rect, Circle, Polygon };

    MapCanvas(MapDocument* document, QWidget* parent = nullptr);
    void setTool(Tool tool);
    Tool tool() const { return m_tool; }
    // Ends the polygon being drawn (at least three points make an area).
    void finishPolygon();
    bool drawingPolygon() const { return !m_polygon.isEmpty(); }

signals:
    void changed();          // the areas changed
    void selectionChanged(); // another area is selected

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintOverlay(QPainter& p) override;

private:
    QPoint clamped(const QPoint& p) const;
    int tolerance() const;

    MapDocument* m_doc;
    Tool m_tool = Tool::Select;
    enum class Drag { None, Draw, Move, Handle } m_drag = Drag::None;
    QPoint m_start, m_last;
    int m_handle = -1;
    MapArea m_preview;
    QList<QPoint> m_polygon;
    QPoint m_hover;
};

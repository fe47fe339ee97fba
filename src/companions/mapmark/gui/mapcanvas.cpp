// SPDX-License-Identifier: GPL-3.0-or-later
#include "mapcanvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace {

// Turns mouse and keyboard input over the picture into edits of a shared MapDocument, and paints
// the document's areas on top of the picture. A press decides what a drag will do, moves carry it
// out and the release ends it, while a polygon is gathered click by click outside that drag state.
// Areas are kept in picture pixels and scaled by the zoom when painted. After an edit the canvas
// emits changed, selectionChanged or both, so that its owner can refresh what else shows the map.
void drawArea(QPainter& p, const MapArea& a, double zoom, const QColor& colour, bool filled)
{
    QPen pen(colour, 2);
    pen.setCosmetic(true);
    p.setPen(pen);
    QColor fill = colour;
    fill.setAlpha(filled ? 70 : 35);
    p.setBrush(fill);
    switch (a.shape) {
    case AreaShape::Rect:
        p.drawRect(QRectF(QPointF(a.points[0]) * zoom, QPointF(a.points[1]) * zoom));
        break;
    case AreaShape::Circle:
        p.drawEllipse(QPointF(a.points[0]) * zoom, a.radius * zoom, a.radius * zoom);
        break;
    case AreaShape::Polygon: {
        QPolygonF poly;
        for (const QPoint& pt : a.points)
            poly << QPointF(pt) * zoom;
        p.drawPolygon(poly);
        break;
    }
    case AreaShape::Default:
        break; // the rest of the picture: nothing to outline
    }
}

} // namespace

MapCanvas::MapCanvas(MapDocument* document, QWidget* parent) : ImageView(parent), m_doc(document)
{
    setObjectName(QStringLiteral("mapCanvas"));
}

// A half-drawn polygon or drag belongs to the old tool, so both are dropped here without adding an
// area.
void MapCanvas::setTool(Tool tool)
{
    m_tool = tool;
    m_polygon.clear();
    m_drag = Drag::None;
    setCursor(tool == Tool::Select ? Qt::ArrowCursor : Qt::CrossCursor);
    update();
}

// The far edges are allowed too: in a 200 by 100 picture x may be 200 and y 100, since a
// rectangle's right and bottom edges lie just outside it.
QPoint MapCanvas::clamped(const QPoint& p) const
{
    const QSize s = m_doc->imageSize();
    return QPoint(std::clamp(p.x(), 0, std::max(0, s.width())), std::clamp(p.y(), 0, std::max(0, s.height())));
}

// Five screen pixels expressed in picture pixels, rounded up: 5 at zoom 1, 3 at zoom 2, 10 at zoom
// 0.5, and at least 1 at high zoom.
int MapCanvas::tolerance() const { return std::max(1, int(std::ceil(5 / zoom()))); }

void MapCanvas::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    if (event->button() != Qt::LeftButton || !m_doc->hasImage())
        return;
    // The half-pixel shift must be the same in mouseMoveEvent, or an area would jump at the first
    // move of a drag.
    const QPoint pos = clamped(toImage(event->position() + QPointF(zoom() / 2, zoom() / 2)));
    m_start = m_last = pos;
    switch (m_tool) {
    case Tool::Select: {
        const int sel = m_doc->selected();
        // Grips of the selected area are tried before any area, so a grip can be caught even where
        // another area lies over it or where it sticks out of its own area.
        if (sel >= 0 && (m_handle = handleAt(m_doc->areas()[sel], pos, tolerance())) >= 0) {
            m_drag = Drag::Handle;
            return;
        }
        const int hit = areaAt(m_doc->areas(), pos);
        if (hit != sel) {
            m_doc->select(hit);
            emit selectionChanged();
        }
        m_drag = hit >= 0 ? Drag::Move : Drag::None;
        update();
        return;
    }
    case Tool::Rect:
    case Tool::Circle:
        m_drag = Drag::Draw;
        // The preview starts with no size; the document gets it on release and may turn it down,
        // so a mere click need not leave an area behind.
        m_preview = m_tool == Tool::Rect ? MapArea::rect(pos, pos) : MapArea::circle(pos, 0);
        update();
        return;
    case Tool::Polygon:
        // A click near the first point closes the polygon.
        if (m_polygon.size() >= 3 && std::abs(pos.x() - m_polygon.first().x()) <= tolerance() &&
            std::abs(pos.y() - m_polygon.first().y()) <= tolerance()) {
            finishPolygon();
            return;
        }
        if (m_polygon.isEmpty() || m_polygon.last() != pos)
            m_polygon << pos;
        update();
        return;
    }
}

void MapCanvas::mouseMoveEvent(QMouseEvent* event)
{
    ImageView::mouseMoveEvent(event);
    const QPoint pos = clamped(toImage(event->position() + QPointF(zoom() / 2, zoom() / 2)));
    m_hover = pos;
    switch (m_drag) {
    // Without a drag, a repaint is needed just for the line from the last polygon corner to the
    // pointer.
    case Drag::None:
        if (!m_polygon.isEmpty())
            update();
        return;
    case Drag::Draw:
        // The radius is the rounded distance from the press point: from (10,10) to (13,15) it is
        // 5.83, so 6.
        m_preview = m_tool == Tool::Rect ? MapArea::rect(m_start, pos)
                                         : MapArea::circle(m_start, int(std::lround(std::hypot(
                                                                        pos.x() - m_start.x(), pos.y() - m_start.y()))));
        break;
    case Drag::Move:
        m_doc->moveSelected(pos - m_last);
        // Step by step: a step that would leave the picture is cut short, so the area stays inside.
        m_last = pos;
        emit changed();
        break;
    case Drag::Handle:
        m_doc->replaceSelected(withHandleMoved(m_doc->areas()[m_doc->selected()], m_handle, pos));
        if (m_doc->areas()[m_doc->selected()].shape == AreaShape::Rect) {
            // Dragging a corner past its opposite flips the rectangle; follow the corner.
            m_handle = handleAt(m_doc->areas()[m_doc->selected()], pos, 0);
            // With tolerance 0 the grip must lie exactly at the pointer. If none does, the drag
            // goes on with grip 2, the bottom right corner.
            if (m_handle < 0)
                m_handle = 2;
        }
        emit changed();
        break;
    }
    update();
}

void MapCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A negative index from add means the shape was refused, so no signal goes out.
    if (m_drag == Drag::Draw) {
        if (m_doc->add(m_preview) >= 0) {
            emit changed();
            emit selectionChanged();
        }
    }
    m_drag = Drag::None;
    update();
}

// Qt delivers the first click of a double click as an ordinary press, which has already placed the
// last corner; this event adds none.
void MapCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_tool == Tool::Polygon && event->button() == Qt::LeftButton)
        finishPolygon();
}

void MapCanvas::finishPolygon()
{
    // The points are copied and the drawing cleared before add, so the drawing ends even if the
    // document refuses the shape.
    const QList<QPoint> pts = m_polygon;
    m_polygon.clear();
    if (m_doc->add(MapArea::polygon(pts)) >= 0) {
        emit changed();
        emit selectionChanged();
    }
    update();
}

void MapCanvas::keyPressEvent(QKeyEvent* event)
{
    // These keys have their polygon meaning while one is being drawn; other keys go on to the
    // handling below.
    if (!m_polygon.isEmpty()) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            finishPolygon();
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            m_polygon.clear();
            update();
            return;
        }
        if (event->key() == Qt::Key_Backspace) {
            m_polygon.removeLast();
            update();
            return;
        }
    }
    QPoint d;
    switch (event->key()) {
    case Qt::Key_Left:
        d = QPoint(-1, 0);
        break;
    case Qt::Key_Right:
        d = QPoint(1, 0);
        break;
    case Qt::Key_Up:
        d = QPoint(0, -1);
        break;
    case Qt::Key_Down:
        d = QPoint(0, 1);
        break;
    default:
        ImageView::keyPressEvent(event);
        return;
    }
    // An ignored key event passes on to the parent widget, so the arrow keys can still scroll when
    // no area is selected.
    if (m_doc->selected() < 0) {
        event->ignore();
        return;
    }
    // Shift and Ctrl combine: Ctrl+Shift+Right widens the area by ten pixels, Ctrl+Up lowers its
    // height by one.
    if (event->modifiers() & Qt::ShiftModifier)
        d *= 10;
    if (event->modifiers() & Qt::ControlModifier)
        m_doc->resizeSelected(d.x(), d.y());
    else
        m_doc->moveSelected(d);
    emit changed();
    update();
}

// Painting goes from back to front: the other areas, the selected one with its grips, then
// whatever is being drawn.
void MapCanvas::paintOverlay(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double z = zoom();
    const QList<MapArea>& areas = m_doc->areas();
    // The first area wins a click in a browser, so it is drawn on top.
    for (int i = int(areas.size()) - 1; i >= 0; --i)
        if (i != m_doc->selected())
            drawArea(p, areas[i], z, QColor(0, 90, 255), false);
    if (const int sel = m_doc->selected(); sel >= 0) {
        drawArea(p, areas[sel], z, QColor(255, 60, 0), true);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        // Only the grip's centre is scaled, so grips stay 7 pixels wide on screen at each zoom.
        for (const QPoint& h : handles(areas[sel]))
            p.drawRect(QRectF(QPointF(h) * z - QPointF(3.5, 3.5), QSizeF(7, 7)));
    }
    if (m_drag == Drag::Draw)
        drawArea(p, m_preview, z, QColor(0, 170, 0), true);
    if (!m_polygon.isEmpty()) {
        QPen pen(QColor(0, 170, 0), 2);
        pen.setCosmetic(true);
        p.setPen(pen);
        QPolygonF line;
        for (const QPoint& pt : m_polygon)
            line << QPointF(pt) * z;
        line << QPointF(m_hover) * z;
        p.drawPolyline(line);
    }
}

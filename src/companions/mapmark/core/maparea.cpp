// SPDX-License-Identifier: GPL-3.0-or-later
#include "maparea.h"

#include <QPolygon>
#include <algorithm>
#include <cmath>

// Builds clickable areas, tests points against them and edits them by value: each editing function
// copies the area it gets and returns the changed copy, leaving the caller's as it was. A drag
// finds a grip with handleAt and passes its index to withHandleMoved; both take the numbering from
// handles. A rectangle's or circle's points are indexed without a size check, except in isUsable,
// so such an area must already hold the points its shape needs, as the factories provide.
MapArea MapArea::rect(const QPoint& a, const QPoint& b)
{
    MapArea m;
    m.shape = AreaShape::Rect;
    // Sorting each axis on its own accepts any two opposite corners: (50,10) and (20,40) give
    // (20,10) and (50,40).
    m.points = {QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))};
    return m;
}

MapArea MapArea::circle(const QPoint& centre, int radius)
{
    MapArea m;
    m.shape = AreaShape::Circle;
    m.points = {centre};
    m.radius = std::max(0, radius);
    return m;
}

MapArea MapArea::polygon(const QList<QPoint>& vertices)
{
    MapArea m;
    m.shape = AreaShape::Polygon;
    m.points = vertices;
    return m;
}

MapArea MapArea::rest()
{
    MapArea m;
    m.shape = AreaShape::Default;
    return m;
}

QRect boundingRect(const MapArea& a)
{
    switch (a.shape) {
    case AreaShape::Rect:
        // QRect counts both corners as inside, so right() equals points[1].x(), and x from 10 to
        // 20 is 11 wide.
        return QRect(a.points[0], a.points[1]);
    case AreaShape::Circle:
        return QRect(a.points[0].x() - a.radius, a.points[0].y() - a.radius, 2 * a.radius + 1, 2 * a.radius + 1);
    case AreaShape::Polygon:
        return QPolygon(a.points).boundingRect();
    case AreaShape::Default:
        return {};
    }
    return {};
}

bool contains(const MapArea& a, const QPoint& p)
{
    switch (a.shape) {
    case AreaShape::Rect:
        // The right and bottom edges are outside: x from 10 to 20 takes 10 to 19, so two
        // rectangles sharing an edge never both match.
        return p.x() >= a.points[0].x() && p.x() < a.points[1].x() && p.y() >= a.points[0].y() &&
               p.y() < a.points[1].y();
    case AreaShape::Circle: {
        // The squares are summed in 64 bits, since 50000 squared no longer fits an int.
        const qint64 dx = p.x() - a.points[0].x(), dy = p.y() - a.points[0].y();
        return dx * dx + dy * dy <= qint64(a.radius) * a.radius;
    }
    case AreaShape::Polygon:
        return QPolygon(a.points).containsPoint(p, Qt::OddEvenFill);
    case AreaShape::Default:
        // areaAt stops at the first match, so areas listed after this one are never reached.
        return true;
    }
    return false;
}

int areaAt(const QList<MapArea>& areas, const QPoint& pos)
{
    for (int i = 0; i < int(areas.size()); ++i)
        if (contains(areas[i], pos))
            return i;
    return -1;
}

QList<QPoint> handles(const MapArea& a)
{
    switch (a.shape) {
    case AreaShape::Rect: {
        const QPoint tl = a.points[0], br = a.points[1];
        // Going round in order puts opposite corners two apart, which withHandleMoved relies on.
        return {tl, QPoint(br.x(), tl.y()), br, QPoint(tl.x(), br.y())};
    }
    case AreaShape::Circle:
        return {a.points[0] + QPoint(a.radius, 0)};
    case AreaShape::Polygon:
        return a.points;
    case AreaShape::Default:
        return {};
    }
    return {};
}

int handleAt(const MapArea& a, const QPoint& pos, int tolerance)
{
    const QList<QPoint> h = handles(a);
    for (int i = 0; i < int(h.size()); ++i)
        if (std::abs(h[i].x() - pos.x()) <= tolerance && std::abs(h[i].y() - pos.y()) <= tolerance)
            return i;
    return -1;
}

MapArea withHandleMoved(const MapArea& a, int handle, const QPoint& pos)
{
    MapArea m = a;
    switch (a.shape) {
    case AreaShape::Rect: {
        // The opposite corner stays put.
        const QList<QPoint> h = handles(a);
        if (handle < 0 || handle > 3)
            return a;
        // rect() sorts the corners again, so a grip dragged past its opposite changes number:
        // moving grip 2 of (10,10)-(20,20) to (5,5) gives (5,5)-(10,10), where that corner is grip
        // 0.
        const MapArea r = MapArea::rect(h[(handle + 2) % 4], pos);
        // Only the points are taken over, as r carries no href or alt.
        m.points = r.points;
        break;
    }
    case AreaShape::Circle: {
        if (handle != 0)
            return a;
        const double dx = pos.x() - a.points[0].x(), dy = pos.y() - a.points[0].y();
        // The distance counts in any direction: 3 across and 4 down from the centre gives radius
        // 5.
        m.radius = int(std::lround(std::hypot(dx, dy)));
        break;
    }
    case AreaShape::Polygon:
        if (handle < 0 || handle >= int(a.points.size()))
            return a;
        m.points[handle] = pos;
        break;
    case AreaShape::Default:
        break;
    }
    return m;
}

MapArea movedBy(const MapArea& a, const QPoint& delta, const QSize& bounds)
{
    if (a.shape == AreaShape::Default)
        return a;
    const QRect box = boundingRect(a);
    QPoint d = delta;
    if (bounds.isValid()) {
        // Clamp so the bounding box stays inside, unless it is larger than the picture.
        const int maxX = bounds.width() - 1 - box.right(), minX = -box.left();
        const int maxY = bounds.height() - 1 - box.bottom(), minY = -box.top();
        // points[1] itself is outside a rectangle, so it may go one pixel further: with width 100
        // and the right edge at 80, maxX is 19 but the move may be 20.
        if (a.shape == AreaShape::Rect) {
            // A rectangle's right and bottom edges may lie on the picture's edge.
            d.setX(std::clamp(d.x(), minX, std::max(minX, maxX + 1)));
            d.setY(std::clamp(d.y(), minY, std::max(minY, maxY + 1)));
        } else {
            // std::clamp needs its lower bound not above the upper one. For a box wider than the
            // picture both become minX, which pins its left edge at 0.
            d.setX(std::clamp(d.x(), minX, std::max(minX, maxX)));
            d.setY(std::clamp(d.y(), minY, std::max(minY, maxY)));
        }
    }
    MapArea m = a;
    for (QPoint& p : m.points)
        p += d;
    return m;
}

MapArea resizedBy(const MapArea& a, int dw, int dh)
{
    MapArea m = a;
    switch (a.shape) {
    case AreaShape::Rect:
        m.points[1] += QPoint(dw, dh);
        // At least one pixel is left, so the corners never swap: x from 10 to 20 with dw -30 ends
        // at 11.
        m.points[1].rx() = std::max(m.points[1].x(), m.points[0].x() + 1);
        m.points[1].ry() = std::max(m.points[1].y(), m.points[0].y() + 1);
        break;
    case AreaShape::Circle:
        m.radius = std::max(1, a.radius + (dw != 0 ? dw : dh));
        break;
    case AreaShape::Polygon: {
        const QRect box = QPolygon(a.points).boundingRect();
        // The span between the outermost vertices is one less than the inclusive width; the
        // minimum of 1 avoids dividing by zero when the polygon is flat.
        const int w = std::max(1, box.width() - 1), h = std::max(1, box.height() - 1);
        const int nw = std::max(1, w + dw), nh = std::max(1, h + dh);
        for (QPoint& p : m.points) {
            // With left 10, w 40 and dw 20, nw is 60 and a vertex at x 30 goes to 10 + 20 * 60 /
            // 40 = 40.
            p.setX(box.left() + int(std::lround(double(p.x() - box.left()) * nw / w)));
            p.setY(box.top() + int(std::lround(double(p.y() - box.top()) * nh / h)));
        }
        break;
    }
    case AreaShape::Default:
        break;
    }
    return m;
}

bool isUsable(const MapArea& a)
{
    switch (a.shape) {
    case AreaShape::Rect:
        return a.points.size() == 2 && a.points[1].x() - a.points[0].x() >= 2 && a.points[1].y() - a.points[0].y() >= 2;
    case AreaShape::Circle:
        return a.points.size() == 1 && a.radius >= 1;
    case AreaShape::Polygon: {
        if (a.points.size() < 3)
            return false;
        // Twice the signed area; zero means the vertices lie on one line.
        qint64 twice = 0;
        // Each vertex is crossed with the next, the last with the first. (0,0), (4,0), (0,3) sum
        // to 12, twice the area of 6; the sign only tells the winding direction.
        for (int i = 0; i < int(a.points.size()); ++i) {
            const QPoint p = a.points[i], q = a.points[(i + 1) % a.points.size()];
            twice += qint64(p.x()) * q.y() - qint64(q.x()) * p.y();
        }
        return twice != 0;
    }
    case AreaShape::Default:
        return a.points.isEmpty();
    }
    return false;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

enum class AreaShape { Rect, Circle, Polygon, Default };

// One clickable area of an image map, in picture pixels.
// Rect: points[0] top-left, points[1] bottom-right. Circle: points[0] the centre and radius.
// Polygon: the vertices, at least three. Default: no points; the rest of the picture (an area
// a browser takes where no area before it matched).
struct MapArea {
    AreaShape shape = AreaShape::Rect;
    QList<QPoint> points;
    int radius = 0;
    QString href;
    QString alt;

    static MapArea rect(const QPoint& a, const QPoint& b);
    static MapArea circle(const QPoint& centre, int radius);
    static MapArea polygon(const QList<QPoint>& vertices);
    static MapArea rest();
    bool operator==(const MapArea&) const = default;
};

// Empty for the Default area, which has no shape of its own.
QRect boundingRect(const MapArea& area);
// Whether a click at pos falls in the area, the way a browser decides it.
bool contains(const MapArea& area, const QPoint& pos);
// The first area in the list that holds pos (a browser takes the first match), or -1.
int areaAt(const QList<MapArea>& areas, const QPoint& pos);

// The grips that resize an area: a rectangle's four corners (top-left, top-right,
// bottom-right, bottom-left), a circle's point on its right edge, a polygon's vertices.
QList<QPoint> handles(const MapArea& area);
// The grip within tolerance of pos, or -1.
int handleAt(const MapArea& area, const QPoint& pos, int tolerance);
// The area with one grip dragged to pos.
MapArea withHandleMoved(const MapArea& area, int handle, const QPoint& pos);

// Moved by delta, but kept inside a picture of the given size as far as it fits.
MapArea movedBy(const MapArea& area, const QPoint& delta, const QSize& bounds);
// Grown (or shrunk) by dw, dh: a rectangle's bottom-right corner moves, a circle's radius
// changes by whichever is non-zero, a polygon stretches from its bounding box's top-left.
MapArea resizedBy(const MapArea& area, int dw, int dh);
// Big enough to click: a rectangle at least 2 pixels a side, a circle radius 1 or more, a
// polygon of three distinct vertices spanning an area.
bool isUsable(const MapArea& area);

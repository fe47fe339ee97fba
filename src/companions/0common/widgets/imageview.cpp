// SPDX-License-Identifier: GPL-3.0-or-later
#include "imageview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <algorithm>
#include <cmath>

// Draws a picture at a zoom factor in a widget resized to the zoomed picture, so both share the
// top left corner and scaling by m_zoom alone converts between them. Changing picture or zoom
// updates the size and repaints. Mouse positions go out as signals in picture pixels, with (-1,
// -1) when the pointer is off the picture.
ImageView::ImageView(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void ImageView::setImage(const QImage& image)
{
    m_image = image;
    updateGeometry();
    resize(sizeHint());
    update();
}

void ImageView::setZoom(double zoom)
{
    m_zoom = std::clamp(zoom, 0.01, 64.0);
    updateGeometry();
    resize(sizeHint());
    update();
}

QPoint ImageView::toImage(const QPointF& p) const
{
    // Rounding down keeps positions left of or above the picture negative: at zoom 2, x = -1 gives
    // -1, where a plain cast would give column 0.
    return QPoint(int(std::floor(p.x() / m_zoom)), int(std::floor(p.y() / m_zoom)));
}

QPointF ImageView::toWidget(const QPointF& p) const { return p * m_zoom; }

QSize ImageView::sizeHint() const
{
    if (m_image.isNull())
        return {320, 240};
    return QSize(std::max(1, int(std::ceil(m_image.width() * m_zoom))),
                 std::max(1, int(std::ceil(m_image.height() * m_zoom))));
}

void ImageView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (m_image.isNull()) {
        p.fillRect(rect(), palette().window());
        return;
    }
    const QRectF target(QPointF(0, 0), QSizeF(m_image.size()) * m_zoom);
    static const QPixmap checker = [] {
        QPixmap tile(16, 16);
        tile.fill(Qt::white);
        QPainter t(&tile);
        t.fillRect(8, 0, 8, 8, QColor(204, 204, 204));
        t.fillRect(0, 8, 8, 8, QColor(204, 204, 204));
        return tile;
    }();
    p.fillRect(target.intersected(QRectF(event->rect())), QBrush(checker));
    // Smooth only when shrinking; enlarged pixels keep their sharp edges.
    p.setRenderHint(QPainter::SmoothPixmapTransform, m_zoom < 1.0);
    p.drawImage(target, m_image);
    // Comes last so that the overlay lies on top of the picture; it is not called when there is no
    // picture.
    paintOverlay(p);
}

void ImageView::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = toImage(event->position());
    if (event->button() == Qt::LeftButton && m_image.rect().contains(pos))
        emit imageClicked(pos);
}

void ImageView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = toImage(event->position());
    emit hovered(m_image.rect().contains(pos) ? pos : QPoint(-1, -1));
}

void ImageView::leaveEvent(QEvent*) { emit hovered(QPoint(-1, -1)); }

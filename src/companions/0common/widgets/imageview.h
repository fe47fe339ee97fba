// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

// A picture drawn at a zoom factor over a checkerboard, so transparent pixels show as such.
// Put it in a QScrollArea; subclasses draw on top (paintOverlay) and take the mouse.
class ImageView : public QWidget {
    Q_OBJECT
public:
    explicit ImageView(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }

    // Widget pixels to picture pixels (floored) and back (the pixel's top-left corner).
    QPoint toImage(const QPointF& widgetPos) const;
    QPointF toWidget(const QPointF& imagePos) const;

    QSize sizeHint() const override;

signals:
    void imageClicked(const QPoint& imagePos);
    void hovered(const QPoint& imagePos); // (-1, -1) when the pointer leaves the picture

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    virtual void paintOverlay(QPainter&) {}

private:
    QImage m_image;
    double m_zoom = 1.0;
};

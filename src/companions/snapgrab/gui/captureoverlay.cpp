// SPDX-License-Identifier: GPL-3.0-or-later
#include "captureoverlay.h"

#include "capturenaming.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

// Shows the frozen screen dimmed and lets a rectangle be dragged or a window clicked. The mouse
// handlers turn positions into shot pixels with toShot at once, so drag, hover and pick share one
// coordinate system and painting alone scales back to the widget. A pick emits picked, Esc emits
// cancelled, and both then close; closeEvent emits finished, which therefore comes last. The
// overlay deletes itself on closing, so its pointer must not be used afterwards. Mouse tracking
// lets the hovered window follow the pointer with no button down.
CaptureOverlay::CaptureOverlay(const QImage& shot, Mode mode, const QList<QRect>& windows, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_shot(shot), m_mode(mode),
      m_windows(windows)
{
    setObjectName(QStringLiteral("captureOverlay"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(mode == Mode::Region ? QStringLiteral("Drag out the part to capture")
                                        : QStringLiteral("Click the window to capture"));
}

QPoint CaptureOverlay::toShot(const QPointF& p) const
{
    // The overlay covers the screen; the shot may have more pixels than it (high-DPI screens).
    if (width() <= 0 || height() <= 0)
        return p.toPoint();
    // With a shot 3840 wide on an overlay 1920 wide, x = 50.5 becomes 101. floor takes -0.5 to -1,
    // where a plain cast would give 0 and count a point outside as inside.
    return QPoint(int(std::floor(p.x() * m_shot.width() / width())), int(std::floor(p.y() * m_shot.height() / height())));
}

void CaptureOverlay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The order makes the effect: the whole shot, a dark veil over it, then the chosen part drawn
    // again at full brightness.
    p.drawImage(rect(), m_shot);
    p.fillRect(rect(), QColor(0, 0, 0, 90));
    // The max keeps an empty shot from dividing by zero.
    const double sx = double(width()) / std::max(1, m_shot.width()), sy = double(height()) / std::max(1, m_shot.height());
    QRect chosen;
    if (m_mode == Mode::Region && m_dragging)
        chosen = dragRect(m_start, m_end, shotBounds());
    else if (m_mode == Mode::Window && m_hoverWindow >= 0)
        chosen = m_windows[m_hoverWindow].intersected(shotBounds());
    if (!chosen.isEmpty()) {
        const QRectF target(chosen.x() * sx, chosen.y() * sy, chosen.width() * sx, chosen.height() * sy);
        p.drawImage(target, m_shot, chosen);
        p.setPen(QPen(QColor(255, 80, 0), 2));
        p.drawRect(target);
        p.setPen(Qt::white);
        p.drawText(target.topLeft() + QPointF(4, -6), QStringLiteral("%1 x %2").arg(chosen.width()).arg(chosen.height()));
    }
    const QString hint = m_mode == Mode::Region ? QStringLiteral("Drag out the part to capture. Esc cancels.")
                                                : QStringLiteral("Click the window to capture. Esc cancels.");
    QRect box = p.fontMetrics().boundingRect(hint).adjusted(-12, -6, 12, 6);
    // moveCenter serves for the horizontal place; moveTop then sets the height, 12 below the upper
    // edge.
    box.moveCenter(QPoint(width() / 2, 0));
    box.moveTop(12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 190));
    p.drawRoundedRect(box, 6, 6);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, hint);
}

void CaptureOverlay::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = toShot(event->position());
    if (m_mode == Mode::Window) {
        const int i = windowAt(m_windows, pos);
        // A window may reach past the screen, so the part inside the shot is taken. A click that
        // hits none leaves the overlay open.
        const QRect r = i >= 0 ? m_windows[i].intersected(shotBounds()) : QRect();
        if (!r.isEmpty()) {
            // Emitted before close(), because closing emits finished and the listener needs the
            // rectangle by then.
            emit picked(r);
            close();
        }
        return;
    }
    m_dragging = true;
    m_start = m_end = pos;
    update();
}

void CaptureOverlay::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = toShot(event->position());
    if (m_mode == Mode::Window) {
        const int i = windowAt(m_windows, pos);
        // Painting draws the whole shot again, so it is done when the window under the pointer
        // changes and not on every move.
        if (i != m_hoverWindow) {
            m_hoverWindow = i;
            update();
        }
    } else if (m_dragging) {
        m_end = pos;
        update();
    }
}

void CaptureOverlay::mouseReleaseEvent(QMouseEvent* event)
{
    // In Window mode m_dragging stays false, so the release after a click ends here.
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    m_end = toShot(event->position());
    const QRect r = dragRect(m_start, m_end, shotBounds());
    // Both sides need at least 2 pixels, so a drag of 100 x 1 is turned down too and the overlay
    // stays open.
    if (r.width() < 2 || r.height() < 2) {
        update(); // a click is not a region; try again
        return;
    }
    emit picked(r);
    close();
}

void CaptureOverlay::closeEvent(QCloseEvent* event)
{
    // Keeps finished to a single emission even if another close event arrives.
    if (!m_finished) {
        m_finished = true;
        emit finished();
    }
    QWidget::closeEvent(event);
}

void CaptureOverlay::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        emit cancelled();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

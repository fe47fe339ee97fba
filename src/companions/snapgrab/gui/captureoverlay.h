// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QWidget>

// A full-screen window showing the frozen screen, on which the person drags out a
// rectangle (Region) or clicks a window (Window). Esc gives up.
class CaptureOverlay : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Region, Window };
    CaptureOverlay(const QImage& shot, Mode mode, const QList<QRect>& windows, QWidget* parent = nullptr);

signals:
    void picked(const QRect& rect); // in screen-shot pixels
    void cancelled();
    void finished(); // closed, by a pick, Esc or the window manager

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPoint toShot(const QPointF& p) const;
    QRect shotBounds() const { return m_shot.rect(); }

    QImage m_shot;
    Mode m_mode;
    QList<QRect> m_windows;
    bool m_dragging = false;
    QPoint m_start, m_end;
    int m_hoverWindow = -1;
    bool m_finished = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "captureoverlay.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <functional>

class ImageView;
class QCheckBox;
class QSpinBox;

// Main window: capture commands, the delay, the last capture, and saving or copying it.
class SnapgrabWindow : public QMainWindow {
    Q_OBJECT
public:
    enum class Kind { Screen, Window, Region };
    explicit SnapgrabWindow(QWidget* parent = nullptr);

    // Starts a capture after the delay; the result arrives with captured(), a capture given
    // up or failed with gaveUp().
    void startCapture(Kind kind);
    // The command line's capture: the window stays out of sight throughout.
    void startUnseenCapture(Kind kind);
    bool saveTo(const QString& path); // asks before replacing a file
    bool writeCapture(const QString& path); // replaces a file without asking
    void copyToClipboard();
    const QImage& capture() const { return m_capture; }
    CaptureOverlay* overlay() const { return m_overlay; }
    void setDelay(int seconds);

    // Where the screen and the window list come from; tests give their own.
    void setScreenGrabber(std::function<QImage()> grab) { m_grab = std::move(grab); }
    void setWindowLister(std::function<QList<QRect>()> list) { m_listWindows = std::move(list); }

signals:
    void captured();
    void gaveUp();

private:
    void grabNow(Kind kind);
    void finish(const QImage& image);
    void saveAs();
    void refresh();

    QImage m_capture;
    ImageView* m_view;
    QSpinBox* m_delay;
    QCheckBox* m_hide;
    QPointer<CaptureOverlay> m_overlay;
    QList<QAction*> m_needCapture;
    QList<QAction*> m_captureActions;
    std::function<QImage()> m_grab;
    std::function<QList<QRect>()> m_listWindows;
    bool m_busy = false;
    bool m_unseen = false;
};

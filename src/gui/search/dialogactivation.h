// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;
class QWindow;

// Tells when a modeless dialog becomes the active window after another window of the
// program was (its Activate): at its first showing, and on every return from the main
// window or another window. Coming back from a message box of its own is no return.
class DialogActivation : public QObject {
    Q_OBJECT
public:
    DialogActivation(QWidget* dialog, std::function<void()> onActivate);

private:
    void focusWindowChanged(QWindow* window);

    QWidget* m_dialog;
    std::function<void()> m_onActivate;
    QPointer<QWindow> m_previous;
    bool m_activatedOnce = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogactivation.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

// Follows the application's focus window and runs the callback when the dialog's own window gains
// focus. The first time always counts; later, focus coming from no window or from the dialog's own
// transient children does not.
DialogActivation::DialogActivation(QWidget* dialog, std::function<void()> onActivate)
    : QObject(dialog), m_dialog(dialog), m_onActivate(std::move(onActivate)), m_previous(QGuiApplication::focusWindow())
{
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &DialogActivation::focusWindowChanged);
}

void DialogActivation::focusWindowChanged(QWindow* window)
{
    QPointer<QWindow> previous = m_previous;
    m_previous = window;
    QWindow* own = m_dialog->windowHandle();
    if (!window || window != own)
        return;
    if (m_activatedOnce) {
        // Back from a window that belonged to this dialog (a message box it showed).
        if (!previous)
            return;
        // Walks up the whole chain, so a box opened from the dialog's message box counts too.
        for (QWindow* w = previous; w; w = w->transientParent())
            if (w == own)
                return;
    }
    m_activatedOnce = true;
    m_onActivate();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "mdistacking.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

MdiStacking::MdiStacking(QMdiArea* area) : QObject(area), m_area(area)
{
    setObjectName("MdiStacking");
    connect(area, &QMdiArea::subWindowActivated, this, &MdiStacking::onActivated);
}

MdiStacking* MdiStacking::of(QMdiArea* area)
{
    if (!area)
        return nullptr;
    if (auto* s = area->findChild<MdiStacking*>("MdiStacking", Qt::FindDirectChildrenOnly))
        return s;
    return new MdiStacking(area);
}

QList<QMdiSubWindow*> MdiStacking::backToFront() const
{
    QList<QMdiSubWindow*> out;
    for (const QPointer<QObject>& o : m_order)
        if (auto* w = qobject_cast<QMdiSubWindow*>(o.data()); w && w->isVisible() && !w->isMinimized()
                                                                && w->mdiArea() == m_area)
            out << w;
    return out;
}

void MdiStacking::onActivated(QMdiSubWindow* window)
{
    if (!window)
        return;
    if (!m_order.contains(window)) {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, this, &MdiStacking::forget, Qt::UniqueConnection);
    }
    m_order.removeAll(window);
    m_order.append(window);
}

void MdiStacking::forget(QObject* window)
{
    m_order.removeIf([window](const QPointer<QObject>& w) { return !w || w.data() == window; });
}

void MdiStacking::sendToBack(QMdiSubWindow* window)
{
    if (!window)
        return;
    if (!m_order.contains(window))
        onActivated(window);  // a window never activated yet still has its place
    m_order.removeAll(window);
    m_order.prepend(window);
    window->lower();
    const QList<QMdiSubWindow*> shown = backToFront();
    for (auto it = shown.crbegin(); it != shown.crend(); ++it)
        if (*it != window) {
            (*it)->raise();
            m_area->setActiveSubWindow(*it);
            return;
        }
}

bool MdiStacking::eventFilter(QObject* watched, QEvent* event)
{
    // A window about to close: once its contents hide (after any save question), the focus
    // moves down the focus chain and the area activates the next window in creation order,
    // all before the window itself hides. The order as it stood now is the one that counts.
    if (event->type() == QEvent::Close) {
        m_closing = watched;
        m_orderAtClose = m_order;
    }
    if (event->type() == QEvent::Hide && !event->spontaneous() && watched == m_closing && !m_activationPending) {
        m_closing = nullptr;
        m_order = m_orderAtClose;
        m_orderAtClose.clear();
        m_activationPending = true;
        forget(watched);
        QTimer::singleShot(0, this, &MdiStacking::activateFront);
    }
    // The active window is going: once the area has moved on, the front one takes over.
    // (A spontaneous hide is the whole program being minimized: nothing closes.)
    if (event->type() == QEvent::Hide && !event->spontaneous() && watched == m_area->activeSubWindow()
        && !m_activationPending) {
        m_activationPending = true;
        forget(watched);
        QTimer::singleShot(0, this, &MdiStacking::activateFront);
    }
    return QObject::eventFilter(watched, event);
}

void MdiStacking::activateFront()
{
    m_activationPending = false;
    const QList<QMdiSubWindow*> shown = backToFront();
    if (shown.isEmpty())
        return;
    QMdiSubWindow* front = shown.last();
    if (m_area->activeSubWindow() != front) {
        front->raise();
        m_area->setActiveSubWindow(front);
    }
}

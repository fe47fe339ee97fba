// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;

// The stacking order of an MDI area's windows, kept by us: Qt's StackingOrder list follows
// activation history, not the order after lower(). A window comes to the front when it is
// activated and goes to the back when sent there; when the active window closes, the one
// in front of the rest is activated, so a cancelled Open or a closed frames designer gives
// the front back to the window that had it before.
class MdiStacking : public QObject {
    Q_OBJECT
public:
    explicit MdiStacking(QMdiArea* area);

    // The area's stacking, made on first use.
    static MdiStacking* of(QMdiArea* area);

    // Shown windows, back to front.
    QList<QMdiSubWindow*> backToFront() const;
    // Sends the window behind all others and activates the one now in front.
    void sendToBack(QMdiSubWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onActivated(QMdiSubWindow* window);
    void forget(QObject* window);
    void activateFront();

    QMdiArea* m_area;
    // Back to front. Held as objects: a window may be in the middle of its destruction.
    QList<QPointer<QObject>> m_order;
    bool m_activationPending = false;
    // The window whose Close event came last, and the order before it.
    QPointer<QObject> m_closing;
    QList<QPointer<QObject>> m_orderAtClose;
};

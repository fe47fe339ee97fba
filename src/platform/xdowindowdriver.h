// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/externalservices.h"

#include <QByteArray>
#include <QList>

struct xdo;

// Other programs' windows on an X11 display, through libxdo: activation by caption or
// process, keystrokes through the XTEST extension. An activation counts only when the window
// is active within ActivationBoundMs, and keys go only to that window while it stays active.
// Without an X display every call fails.
class XdoWindowDriver : public WindowDriver {
public:
    // display "" uses $DISPLAY.
    explicit XdoWindowDriver(const QByteArray& display = {});
    ~XdoWindowDriver() override;
    XdoWindowDriver(const XdoWindowDriver&) = delete;
    XdoWindowDriver& operator=(const XdoWindowDriver&) = delete;

    static constexpr int ActivationBoundMs = 300;
    static constexpr int PollMs = 15;

    bool available() override;
    bool activateByCaption(const QString& caption) override;
    bool activateByProcess(qint64 processId) override;
    bool sendKeys(const KeySequence& keys, bool wait) override;
    // Under Xwayland (a Wayland session) it sees the X11 windows only.
    bool seesEveryWindow() override;
    // A window titled pageTitle, or pageTitle followed by " - ", " — " or " – " and the
    // browser's name, not one of this process's, through _NET_ACTIVE_WINDOW.
    bool raisePageWindow(const QString& pageTitle) override;

private:
    bool connect();
    bool activate(unsigned long window);
    bool isActive(unsigned long window);
    bool waitUntilActive(unsigned long window);
    bool sendKeysHeld(const KeySequence& keys, QList<QByteArray>& held);

    QByteArray m_display;
    xdo* m_xdo = nullptr;
    bool m_tried = false;
    bool m_windowManager = false;
    unsigned long m_confirmed = 0;  // the window the last activation made active
};

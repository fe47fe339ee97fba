#pragma once

#include "external/externalservices.h"

#include <QByteArray>

struct xdo;

// Other programs' windows on an X11 display, through libxdo: activation by caption or
// process, keystrokes through the XTEST extension. Without an X display every call fails.
class XdoWindowDriver : public WindowDriver {
public:
    // display "" uses $DISPLAY.
    explicit XdoWindowDriver(const QByteArray& display = {});
    ~XdoWindowDriver() override;
    XdoWindowDriver(const XdoWindowDriver&) = delete;
    XdoWindowDriver& operator=(const XdoWindowDriver&) = delete;

    bool available();
    bool activateByCaption(const QString& caption) override;
    bool activateByProcess(qint64 processId) override;
    bool sendKeys(const KeySequence& keys, bool wait) override;

private:
    bool connect();
    bool activate(unsigned long window);

    QByteArray m_display;
    xdo* m_xdo = nullptr;
    bool m_tried = false;
};

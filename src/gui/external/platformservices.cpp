// SPDX-License-Identifier: GPL-3.0-or-later
#include "platformservices.h"

#include "descriptorlimit.h"
#include "httppreviewserver.h"
#include "hunspellprovider.h"
#include "programstarter.h"
#include "uchardetguesser.h"
#include "xdowindowdriver.h"

#include "app/session.h"
#include "app/subsystems.h"
#include "app/userdata.h"
#include "documents/documentsstate.h"
#include "interfaces/externalservices.h"

#include <QGuiApplication>
#include <QLocale>

namespace {

// Where the desktop gives no program a way to activate another's window or type into it
// (Wayland), every call fails, so the preview's fallbacks run.
struct NoWindowDriver : WindowDriver {
    bool activateByCaption(const QString&) override { return false; }
    bool activateByProcess(qint64) override { return false; }
    bool sendKeys(const KeySequence&, bool) override { return false; }
    bool available() override { return false; }
};

struct PlatformServices {
    PlatformServices() : spelling(UserData::folder()) {}
    PlatformProgramStarter starter;
    XdoWindowDriver x11Windows;
    NoWindowDriver noWindows;
    HunspellProvider spelling;
    HttpPreviewServer previewServer;
    UchardetGuesser charsets;
};

} // namespace

void installPlatformServices(Session& s)
{
    ExternalServices& x = s.subsystems().external();
    if (!x.platformServices) {
        // Room for the saves, the journal and the display connection, whatever else is open.
        raiseDescriptorLimit();
        x.platformServices = std::make_shared<PlatformServices>();
    }
    PlatformServices& p = *static_cast<PlatformServices*>(x.platformServices.get());
    x.starter = &p.starter;
    // Only under X11 are the windows libxdo sees the user's windows: on Wayland it would see
    // the Xwayland ones alone.
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    x.windows = x11 ? static_cast<WindowDriver*>(&p.x11Windows) : &p.noWindows;
    x.previewServer = &p.previewServer;
    x.spelling = &p.spelling;
    x.locale = QLocale::system().name();
    s.subsystems().documents().guesser = &p.charsets;
}

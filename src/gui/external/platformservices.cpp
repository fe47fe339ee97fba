#include "platformservices.h"

#include "datafolders.h"
#include "hunspellprovider.h"
#include "programstarter.h"
#include "xdowindowdriver.h"

#include "app/session.h"
#include "external/externalservices.h"

#include <QLocale>

namespace {

struct PlatformServices {
    PlatformServices() : spelling(userDataFolder()) {}
    PlatformProgramStarter starter;
    XdoWindowDriver windows;
    HunspellProvider spelling;
};

} // namespace

void installPlatformServices(Session& s)
{
    PlatformServices& p = s.ext<PlatformServices>();
    ExternalServices& x = s.ext<ExternalServices>();
    x.starter = &p.starter;
    x.windows = &p.windows;
    x.spelling = &p.spelling;
    x.dataDirectory = userDataFolder();
    x.locale = QLocale::system().name();
}

#include "companiontools.h"

#include "interfaces/externalservices.h"

#include "app/installedfiles.h"
#include "app/session.h"
#include "app/subsystems.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

void startCompanion(Session& s, const QString& program, bool showFailure)
{
    ProgramStarter::Result r;
    if (ProgramStarter* starter = s.subsystems().external().starter)
        r = starter->start(InstalledFiles::programPath(s.AppDirectory, program), {});
    else
        r.error = QStringLiteral("No program can be started here");
    if (!r.started && showFailure)
        s.shell().msgBox(r.error + QLatin1Char('.'), Msg::OkOnly + Msg::Exclamation, s.ApplicationTitle);
}

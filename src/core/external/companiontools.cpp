// SPDX-License-Identifier: GPL-3.0-or-later
#include "companiontools.h"

#include "interfaces/externalservices.h"

#include "app/installedfiles.h"
#include "app/session.h"
#include "app/subsystems.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

#include <QFileInfo>

// Starts a program that belongs to the application, without arguments, from the path that
// InstalledFiles gives for its name. When no starter is installed, an error text of its own takes
// the place of the system's. With showFailure false, a failed start passes without a message.
void startCompanion(Session& s, const QString& program, bool showFailure)
{
    ProgramStarter::Result r;
    const QString path = InstalledFiles::programPath(s.AppDirectory, program);
    if (ProgramStarter* starter = s.subsystems().external().starter)
        r = starter->start(path, {});
    else
        r.error = QStringLiteral("No program can be started here");
    if (r.started || !showFailure)
        return;
    // The system's description alone does not say which program failed, nor where it was
    // looked for when it is missing.
    QString prompt = r.error + QLatin1Char('.');
    // Separates a program that is there but would not start, shown with its path, from one that
    // was not found, shown with the folders searched.
    if (QFileInfo(path).isFile())
        prompt += QStringLiteral("\r\nThe program was %1.").arg(path);
    else
        prompt += QStringLiteral("\r\nThe program %1 is in none of these folders: %2.")
                      .arg(program, InstalledFiles::programFolders(s.AppDirectory).join(QStringLiteral(", ")));
    s.shell().msgBox(prompt, Msg::OkOnly + Msg::Exclamation, s.ApplicationTitle);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "builderscommands.h"

#include "app/session.h"
#include "framesdesigner.h"
#include "mailtoform.h"
#include "tablebuilder.h"

// Connects the table, frames and mailto menu names to their run functions; the handlers hold the
// session by reference, so it must outlive the registry.
void registerBuildersCommands(Session& s)
{
    CommandRegistry& c = s.commands();
    c.add("mnuTables", [&s] { runTablesCommand(s); });
    c.add("mnuCreateframes", [&s] { runFramesCommand(s); });
    c.add("mnuMailto", [&s] { runMailtoCommand(s); });
}

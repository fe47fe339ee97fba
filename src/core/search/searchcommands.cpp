// SPDX-License-Identifier: GPL-3.0-or-later
#include "searchcommands.h"

#include "searchstate.h"

#include "app/session.h"

// Binds the Search and Replace menu names to their commands, capturing the session by reference.
void registerSearchCommands(Session& s)
{
    CommandRegistry& c = s.commands();
    c.add("mnuSearch", [&s] { runSearchCommand(s); });
    c.add("mnuReplace", [&s] { runReplaceCommand(s); });
}

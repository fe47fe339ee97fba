#include "builderscommands.h"

#include "app/session.h"
#include "tablebuilder.h"

void registerBuildersCommands(Session& s)
{
    CommandRegistry& c = s.commands();
    c.add("mnuTables", [&s] { runTablesCommand(s); });
}

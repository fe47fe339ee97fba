#include "documentscommands.h"

#include "app/session.h"
#include "newdocument.h"

void registerDocumentsCommands(Session& s)
{
    CommandRegistry& c = s.commands();
    c.add("mnuNew", [&s] { runNewCommand(s); });
}

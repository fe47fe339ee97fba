#include "externalcommands.h"

#include "app/session.h"

void registerExternalCommands(Session& session)
{
    (void)session;
}

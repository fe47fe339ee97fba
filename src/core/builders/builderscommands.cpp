#include "builderscommands.h"

#include "app/session.h"

void registerBuildersCommands(Session& session)
{
    (void)session;
}

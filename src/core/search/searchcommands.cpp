#include "searchcommands.h"

#include "app/session.h"

void registerSearchCommands(Session& session)
{
    (void)session;
}

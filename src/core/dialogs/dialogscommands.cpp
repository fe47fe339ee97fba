#include "dialogscommands.h"

#include "app/session.h"

void registerDialogsCommands(Session& session)
{
    (void)session;
}

#include "markupcommands.h"

#include "app/session.h"

void registerMarkupCommands(Session& session)
{
    (void)session;
}

#include "builderscommands.h"

#include "app/session.h"
#include "framesdesigner.h"

void registerBuildersCommands(Session& session)
{
    CommandRegistry& c = session.commands();
    c.add("mnuCreateframes", [&session] { runFramesCommand(session); });
}

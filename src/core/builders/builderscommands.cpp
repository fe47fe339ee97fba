#include "builderscommands.h"

#include "app/session.h"
#include "framesdesigner.h"
#include "mailtoform.h"

void registerBuildersCommands(Session& session)
{
    CommandRegistry& c = session.commands();
    c.add("mnuCreateframes", [&session] { runFramesCommand(session); });
    c.add("mnuMailto", [&session] { runMailtoCommand(session); });
}

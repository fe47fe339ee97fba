#include "allcommands.h"

#include "appcommands.h"
#include "builders/builderscommands.h"
#include "checking/checkingcommands.h"
#include "dialogs/dialogscommands.h"
#include "documents/documentscommands.h"
#include "external/externalcommands.h"
#include "markup/markupcommands.h"
#include "search/searchcommands.h"

void registerAllCommands(Session& session)
{
    registerAppCommands(session);
    registerDocumentsCommands(session);
    registerMarkupCommands(session);
    registerDialogsCommands(session);
    registerBuildersCommands(session);
    registerSearchCommands(session);
    registerExternalCommands(session);
    registerCheckingCommands(session);
}

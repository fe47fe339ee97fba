// SPDX-License-Identifier: GPL-3.0-or-later
#include "allcommands.h"

#include "appcommands.h"
#include "preferencesform.h"
#include "builders/builderscommands.h"
#include "completion/abbreviationcommand.h"
#include "checking/checkingcommands.h"
#include "dialogs/dialogscommands.h"
#include "documents/documentscommands.h"
#include "external/externalcommands.h"
#include "markup/markupcommands.h"
#include "search/searchcommands.h"
#include "tagaids/tagaidscommands.h"
#include "site/sitestate.h"

// Each subsystem adds its handlers to the same session, and one left out of this list is not
// registered here. The handlers from registerAppCommands() keep a reference to the session, so it
// must outlive them.
void registerAllCommands(Session& session)
{
    registerAppCommands(session);
    registerDocumentsCommands(session);
    registerMarkupCommands(session);
    registerDialogsCommands(session);
    registerBuildersCommands(session);
    registerSearchCommands(session);
    registerExternalCommands(session);
    registerCompletionCommands(session);
    registerPreferencesCommands(session);
    registerTagAidsCommands(session);
    registerSiteCommands(session);
    registerCheckingCommands(session);
}

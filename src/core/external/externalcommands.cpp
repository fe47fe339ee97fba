// SPDX-License-Identifier: GPL-3.0-or-later
#include "externalcommands.h"

#include "automation.h"
#include "browserpreview.h"
#include "companiontools.h"
#include "spellers.h"
#include "wordbasic.h"

#include "app/session.h"
#include "app/subsystems.h"

// Ties the menu commands for browsers, spellers and companion programs to the functions that run
// them, and registers the factory for the "Word.Basic" automation object. The handlers capture the
// session by reference and run later, so it must outlive them. Only picscope is started with
// showFailure off, so its failed start asks for no message.
void registerExternalCommands(Session& s)
{
    CommandRegistry& c = s.commands();
    c.add("mnuOpenBrowser", [&s] { runBrowserPreview(s); });
    c.add("mnuChangeBrowser", [&s] { showBrowserSetup(s); });
    c.add("mnuSpeller", [&s] { runWordSpeller(s); });
    c.add("mnuSpellexe", [&s] { runOtherSpeller(s); });
    c.add("mnuChangeSpeller", [&s] { runSelectSpeller(s); });
    c.add("mnuClearbak", [&s] { startCompanion(s, QStringLiteral("clearbak"), true); });
    c.add("mnuMapmark", [&s] { startCompanion(s, QStringLiteral("mapmark"), true); });
    c.add("mnuSnapgrab", [&s] { startCompanion(s, QStringLiteral("snapgrab"), true); });
    c.add("mnuPicscope", [&s] { startCompanion(s, QStringLiteral("picscope"), false); });
    s.subsystems().automation().add(QStringLiteral("Word.Basic"),
                                    [&s] { return std::make_unique<WordBasic>(s); });
}

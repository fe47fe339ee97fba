// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogscommands.h"

#include "anchordialog.h"
#include "backgrounddialog.h"
#include "bulletdialog.h"
#include "chardialog.h"
#include "copyrightdialog.h"
#include "dialogsenvironment.h"
#include "emaildialog.h"
#include "graphicdialog.h"
#include "headingdialog.h"
#include "linkdialog.h"
#include "onestepcommands.h"
#include "ruledialog.h"
#include "signaturedialog.h"

#include "app/session.h"
#include "app/subsystems.h"

// Connects menu names to the commands that insert or edit page elements. The dialogs' settings are
// read first, once per registration; after that each entry is a small handler that either runs a
// dialog's command or calls a one-step command directly.
void registerDialogsCommands(Session& s)
{
    s.subsystems().dialogsEnvironment().readSettings(s);

    CommandRegistry& c = s.commands();
    // The handlers hold the session by reference, so it has to outlive them. Both heading entries
    // run the same command.
    c.add("mnuHeader", [&s] { runHeadingCommand(s); });
    c.add("mnuHeading2", [&s] { runHeadingCommand(s); });
    c.add("mnuHorizontal", [&s] { runRuleCommand(s); });
    c.add("mnuBreak", [&s] { OneStep::lineBreak(s); });
    c.add("mnuParagraph2", [&s] { OneStep::paragraph(s); });
    c.add("mnuReturn", [&s] { OneStep::returnToTop(s); });
    c.add("mnuGraphic", [&s] { runGraphicCommand(s); });
    c.add("mnuBullet", [&s] { runBulletCommand(s); });
    c.add("mnuLink", [&s] { runLinkCommand(s); });
    c.add("mnuAnchor", [&s] { runAnchorCommand(s); });
    c.add("mnuEmail", [&s] { runEmailCommand(s); });
    c.add("mnuSignature", [&s] { runSignatureCommand(s); });
    c.add("mnuCopyright", [&s] { runCopyrightCommand(s); });
    c.add("mnutagloom", [&s] { OneStep::creditLink(s); });
    c.add("mnuSpecial", [&s] { runSpecialCharactersCommand(s); });
    // The two date names differ by one digit but run different commands: this one is the fixed
    // date, the next the medium one.
    c.add("mnuDate2", [&s] { OneStep::fixedDate(s); });
    c.add("mnuDate", [&s] { OneStep::mediumDate(s); });
    c.add("mnuBackground", [&s] { runBackgroundCommand(s); });
}

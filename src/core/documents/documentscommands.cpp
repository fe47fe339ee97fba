// SPDX-License-Identifier: GPL-3.0-or-later
#include "documentscommands.h"

#include "charsets.h"
#include "documentsstate.h"
#include "encodingcommands.h"
#include "newdocument.h"
#include "opensave.h"
#include "pagemodels.h"
#include "printcommand.h"
#include "templates.h"

#include "app/controlname.h"
#include "app/session.h"
#include "app/subsystems.h"

// Binds the names of the document menu items to the functions that carry them out, so a command
// called by name runs with the session and, for menus that are control arrays, the item's index.
// The lambdas keep a reference to the session, which therefore has to outlive them, but copy the
// index, because the loop variable is gone by the time a command runs.
void registerDocumentsCommands(Session& s)
{
    CommandRegistry& c = s.commands();
    c.add("mnuNew", [&s] { runNewCommand(s); });
    c.add("mnuOpen", [&s] { runOpenCommand(s); });
    c.add("mnuSave", [&s] { runSaveCommand(s); });
    c.add("mnuSaveas", [&s] { runSaveAsCommand(s); });
    for (int i = 0; i < 4; ++i)
        c.add(arrayName("mnuLastFile", i), [&s, i] { runRecentFileCommand(s, i); });
    c.add("mnuInserts", [&s] { runInsertFileCommand(s); });
    c.add("mnuInsertTemplate", [&s] { runInsertFileCommand(s); });
    c.add("mnuNewTempl", [&s] { runCreateTemplateCommand(s); });
    c.add("mnuPrint", [&s] { runPrintCommand(s); });
    for (int i = 0; i < PageModels::Count; ++i)
        c.add(arrayName("mnuPageModel", i), [&s, i] { InsertPageModel(s, qint16(i)); });
    // i is a position in Charsets::listed(), so both encoding menus must show the charsets in that
    // list's order.
    for (int i = 0; i < int(Charsets::listed().size()); ++i) {
        c.add(arrayName("mnuReopenEncoded", i), [&s, i] { runReopenWithEncoding(s, i); });
        c.add(arrayName("mnuSaveEncoded", i), [&s, i] { runSaveWithEncoding(s, i); });
    }

    s.setSaveQuestions(&s.subsystems().documents());
}

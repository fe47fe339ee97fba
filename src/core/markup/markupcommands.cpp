// SPDX-License-Identifier: GPL-3.0-or-later
#include "markupcommands.h"

#include "fontcolorform.h"
#include "fontsizeform.h"
#include "makelist.h"
#include "modifiedcaps.h"
#include "removetags.h"
#include "repeater.h"
#include "wrapcommands.h"

#include "app/controlname.h"
#include "app/session.h"

namespace {

// Binds menu entry names to handlers in the session's command registry. Wrapping and list entries
// come from tables, the others are added one by one. The handlers hold the session by reference,
// so it must outlive them.
struct ListRow {
    const char* entry;
    const char* opening;
    const char* closing;
    bool selectionTest;
};

// The closing name leaves out the attributes: "OL TYPE=1" opens the list and plain "OL" ends it.
constexpr ListRow listRows[] = {
    {"mnuListBullet", "UL", "UL", true},
    {"mnuListNumber", "OL TYPE=1", "OL", true},
    {"mnuListAlpha", "OL TYPE=A", "OL", true},
    // This entry has never tested the selection: with none it writes an empty list.
    {"listsmallchar", "OL TYPE=a", "OL", false},
    {"mnuListRoman", "OL TYPE=I", "OL", true},
    {"mnuListRomanSmall", "OL TYPE=i", "OL", true},
};

} // namespace

void registerMarkupCommands(Session& s)
{
    CommandRegistry& c = s.commands();

    // Each handler keeps a reference to its row, so the rows must stay in place as long as the
    // handlers.
    for (const WrapRow& row : wrapRows())
        c.add(row.entry, [&s, &row] { runWrapCommand(s, row); });

    c.add("mnuFont", [&s] { runFontSizeCommand(s); });
    c.add("mnuFontColor", [&s] { runFontColorCommand(s); });
    // The index is captured by value; 0 to 2 become font levels 5 to 7 in runModifiedCapsCommand.
    for (int i = 0; i < 3; ++i)
        c.add(arrayName("mnuModCapSub", i), [&s, i] { runModifiedCapsCommand(s, i); });

    for (const ListRow& row : listRows) {
        const QString opening = QString::fromLatin1(row.opening);
        const QString closing = QString::fromLatin1(row.closing);
        const bool test = row.selectionTest;
        c.add(row.entry, [&s, opening, closing, test] { runListCommand(s, opening, closing, test); });
    }

    c.add("mnuRemove", [&s] { runRemoveTagsCommand(s); });
    // Goes through the registry by name, so it runs whatever handler mnuRemove has at that moment.
    c.add("mnuRemove2", [&s] { s.commands().run("mnuRemove"); });

    c.add("mnuSetTemplate", [&s] { runSetRepeaterCommand(s); });
    c.add("mnuUsetemplate", [&s] { runUseRepeaterCommand(s); });
}

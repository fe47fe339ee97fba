// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolbarcommands.h"

#include "controlname.h"
#include "quicktags.h"
#include "session.h"
#include "subsystems.h"
#include "tooltipmodel.h"

#include <array>

namespace {

// Ties the toolbar buttons and context menu entries to menu commands by name, so that a button and
// its menu entry run the same handler. The position in this table is the image index and also the
// index in the button's control name, so the order must not change without RotateWindowsImage
// following it. registerToolbarCommands() adds a forwarding handler for each entry and attaches
// the tooltip model to the session.
constexpr std::array<ToolbarImageEntry, ToolbarImageCount> Images{{
    {"New file", "mnuNew"},
    {"Open existing file", "mnuOpen"},
    {"Save File", "mnuSave"},
    {"Cut", "mnuCut"},
    {"Copy", "mnuCopy"},
    {"Paste", "mnuPaste"},
    {"Create Heading", "mnuHeader"},
    {"Create Anchor", "mnuAnchor"},
    {"Insert Bullet Text", "mnuBullet"},
    {"Insert Horizontal Line", "mnuHorizontal"},
    {"Insert Hypertext Link", "mnuLink"},
    {"Insert Graphic Image", "mnuGraphic"},
    {"Rotate Windows", ""},
    {"Mark Paragraph", "mnuParagraph2"},
    {"Insert Break <BR>", "mnuBreak"},
    {"Help", "mnuOnlineHelp"},
    {"Browser", "mnuOpenBrowser"},
}};

// The context menu's entries and the commands they share.
const std::vector<ContextEntry> ContextEntries{
    {"popcut", "mnuCut"},
    {"popcopy", "mnuCopy"},
    {"poppaste", "mnuPaste"},
    {"popbold", "mnuBold"},
    {"popitalic", "mnuItalic"},
    {"popbreak", "mnuBreak"},
    {"poppara", "mnuParagraph2"},
    {"popcenter", "mnuCentered"},
    {"mnuTemp", "mnuUsetemplate"},
};

} // namespace

// at() checks the range: an index of 17 or more throws, and so does a negative one, which becomes
// a huge size_t.
const ToolbarImageEntry& toolbarImage(int index) { return Images.at(size_t(index)); }

const std::vector<ContextEntry>& contextEntries() { return ContextEntries; }

void rotateWindows(Session& s)
{
    if (DocumentWindow* w = s.activeDocument())
        w->sendToBack();
}

void registerToolbarCommands(Session& s)
{
    CommandRegistry& c = s.commands();
    for (int i = 0; i < int(Images.size()); ++i) {
        const QString command = QString::fromLatin1(Images[size_t(i)].command);
        // Entry 12 has an empty command name, so there is nothing to look up and it gets its own
        // handler.
        if (i == RotateWindowsImage)
            c.add(arrayName("Thebutton", i), [&s] { rotateWindows(s); });
        else
            // Looked up when clicked: the command may be installed after the toolbar.
            c.add(arrayName("Thebutton", i), [&s, command] { s.commands().run(command); });
    }
    // k is captured by value, since the loop variable is gone when the button is clicked.
    for (int k = 0; k < QuickTagCount; ++k)
        c.add(arrayName("Thebutton2", k), [&s, k] { runQuickTag(s, k); });
    // The context entries run the commands of their menu entries.
    for (const auto& [entry, command] : ContextEntries) {
        const QString target = QString::fromLatin1(command);
        c.add(QString::fromLatin1(entry), [&s, target] { s.commands().run(target); });
    }
    s.setTooltip(&s.subsystems().tooltip());
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "appcommands.h"

#include "controlname.h"
#include "editcommands.h"
#include "interfaces/savequestions.h"
#include "interfaces/shell.h"
#include "session.h"
#include "subsystems.h"
#include "builders/framesdesigner.h"
#include "settingsstore.h"
#include "toolbarcommands.h"
#include "windowcommands.h"

namespace {

void storeRecentFiles(Session& s)
{
    for (int i = 0; i < 4; ++i)
        s.settings().write("LastFile", QStringLiteral("File%1").arg(i + 1),
                           s.controls().caption(arrayName("mnuLastFile", i)));
}

// Exit keeps the run's recent files as closing the main window does; the save questions
// come first, so a cancelled Exit stores nothing.
void exitCommand(Session& s)
{
    s.subsystems().framesDesigner().restoreBody();  // a page never ends without its body
    if (s.saveQuestions() && !s.saveQuestions()->exitQuestion())
        return;
    storeRecentFiles(s);
    s.shell().quitApplication();
}

void closeCommand(Session& s)
{
    if (DocumentWindow* w = s.openDocument(s.ActiveDocument))
        w->requestClose();
}

} // namespace

void registerAppCommands(Session& s)
{
    CommandRegistry& c = s.commands();
    c.add("mnuExit", [&s] { exitCommand(s); });
    c.add("mnuCloseForm", [&s] { closeCommand(s); });
    for (const char* title : {"mnuFile", "mnuInsert", "mnuHelp"})
        c.add(QString::fromLatin1(title), [&s] { s.hideTooltip(); });
    registerEditCommands(s);
    registerWindowCommands(s);
    registerToolbarCommands(s);
}

bool runMainWindowClose(Session& s)
{
    for (DocumentWindow* w : s.openDocuments())
        if (!w->requestClose())
            return false;
    storeRecentFiles(s);
    return true;
}

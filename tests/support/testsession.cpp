// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsession.h"

#include "app/allcommands.h"
#include "app/startup.h"
#include "documents/newdocument.h"

#include <gtest/gtest.h>

// Wires a session to the scripted shell and to settings in a temporary directory, then drives it
// by command name. The order matters: the session needs the settings, the shell needs the session
// to make windows, and start() must come before run() because it registers the commands.
TestSession::TestSession(SessionEnvironment environment)
{
    settings = std::make_unique<SettingsStore>(dir.filePath("config/Tagloom/Tagloom.ini"));
    session = std::make_unique<Session>(shell, *settings, std::move(environment));
    shell.attach(*session);
}

Session& TestSession::start()
{
    runStartup(*session, dir.filePath("tagloom"));
    registerAllCommands(*session);
    return *session;
}

void TestSession::run(const QString& command)
{
    if (!session->commands().run(command))
        ADD_FAILURE() << "no command " << command.toStdString();
}

int TestSession::newDocument(const QString& title)
{
    // The handler has to be in place before the command shows the form, and it stays for later
    // showings until replaced.
    shell.onForm("Inputform2", [title](FormModel& f) {
        auto& d = static_cast<TitleDialog&>(f);
        d.TextInputbox = title;
        d.ok();
    });
    run("mnuNew");
    return session->ActiveDocument;
}

MemoryDocumentWindow* TestSession::window(int index)
{
    // The cast holds because the scripted shell makes no other kind of window.
    return static_cast<MemoryDocumentWindow*>(session->openDocument(index));
}

EditBuffer& TestSession::text() { return *session->activeText(); }

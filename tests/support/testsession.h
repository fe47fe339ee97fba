// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memorydocumentwindow.h"
#include "scriptedshell.h"

#include "app/session.h"
#include "app/settingsstore.h"

#include <QTemporaryDir>
#include <memory>

// A started session over a scripted shell and a settings file of its own: the usual
// fixture of a core test. Settings can be stored before start(); what the session takes from
// the machine is given when it is made.
struct TestSession {
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> settings;
    ScriptedShell shell;
    std::unique_ptr<Session> session;

    TestSession() : TestSession(SessionEnvironment{}) {}
    explicit TestSession(SessionEnvironment environment);
    // Runs start-up (as the program at dir/tagloom) and installs every command.
    Session& start();
    Session& s() { return *session; }

    // Runs a command by name; fails the test when none is registered.
    void run(const QString& command);
    // File > New answered with the given title.
    int newDocument(const QString& title = {});
    // The window of a cell as the in-memory type.
    MemoryDocumentWindow* window(int index);
    // The active document's text through the table.
    EditBuffer& text();
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/memorydocumentwindow.h"
#include "support/scriptedshell.h"

#include "app/allcommands.h"
#include "app/session.h"
#include "app/settingsstore.h"
#include "app/startup.h"
#include "documents/newdocument.h"
#include "interfaces/editbuffer.h"
#include "interfaces/formmodel.h"
#include "interfaces/messagebox.h"

#include <QTemporaryDir>

// Answers every message box with one fixed button and keeps only their count, so a long
// run does not grow.
struct FuzzShell : ScriptedShell {
    int answer = Msg::Ok;
    int shown = 0;  // how many messages were shown
    int msgBox(const QString&, int, const QString&) override
    {
        ++shown;
        return answer;
    }
};

// A started session with one untitled document, made once per fuzzing process.
struct FuzzSession {
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath("config/Tagloom/Tagloom.ini")};
    FuzzShell shell;
    Session session{shell, settings};

    FuzzSession()
    {
        shell.attach(session);
        runStartup(session, dir.filePath("tagloom"));
        registerAllCommands(session);
        shell.onForm("Inputform2", [](FormModel& f) { static_cast<TitleDialog&>(f).ok(); });
        session.commands().run("mnuNew");
    }
    EditBuffer& text() { return *session.activeText(); }

    static FuzzSession& instance()
    {
        static FuzzSession s;
        return s;
    }
};

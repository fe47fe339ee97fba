// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/sessionenvironment.h"

#include <QString>
#include <memory>

class ExitFlush;
class CheckingView;
class FormViewRegistry;
class JournalKeeper;
class JournalStatus;
class GuiShell;
class MainWindow;
class PlainTextLabels;
class Session;
class SettingsStore;

// One run of the editor: the settings, the shell, the session with every command, the
// form views and the main window, wired together and started.
class Application {
public:
    // settingsFile "" uses the user's settings file; environment is what the session takes
    // from the machine (the real machine's by default).
    explicit Application(const QString& executablePath, const QString& settingsFile = {},
                         SessionEnvironment environment = {});
    ~Application();

    Session& session() { return *m_session; }
    GuiShell& shell() { return *m_shell; }
    MainWindow& mainWindow() { return *m_main; }
    FormViewRegistry& views() { return *m_views; }

    // Shows the main window maximized.
    void show();

    // Keeps the recovery journal of unsaved work below root ("" for the per-user data
    // folder's "recovery"); false, with *error, when it cannot (the status strip says why).
    bool startJournal(const QString& root = {}, QString* error = nullptr);
    JournalKeeper* journalKeeper() { return m_keeper.get(); }
    // However the run ends without a clean Exit (logout, kill, Ctrl+C, SIGQUIT, the X server
    // or compositor going away), the journal first takes every unsaved change. Once a run.
    void flushJournalOnAbruptEnd();
    CheckingView& checking() { return *m_checking; }

private:
    std::unique_ptr<PlainTextLabels> m_plainText;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<FormViewRegistry> m_views;
    std::unique_ptr<GuiShell> m_shell;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<JournalKeeper> m_keeper;
    std::unique_ptr<ExitFlush> m_exitFlush;
    JournalStatus* m_journalStatus = nullptr; // owned by the status label
    std::unique_ptr<CheckingView> m_checking;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "formviewregistry.h"
#include "guishell.h"
#include "mainwindow.h"
#include "plaintextlabels.h"

#include "documents/journalkeeper.h"
#include "documents/journalstatus.h"
#include "site/siteworkspace.h"
#include "checking/checkingview.h"

#include "app/allcommands.h"
#include "app/session.h"
#include "app/subsystems.h"
#include "app/settingsstore.h"
#include "app/startup.h"
#include "documents/recoveryjournal.h"
#include "documents/filewatcher.h"
#include "external/browserpreview.h"
#include "external/livepreview.h"

#include "exitflush.h"
#include "terminationsignals.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>

Application::Application(const QString& executablePath, const QString& settingsFile,
                         SessionEnvironment environment)
    : m_plainText(std::make_unique<PlainTextLabels>()),
      m_settings(std::make_unique<SettingsStore>(settingsFile.isEmpty() ? SettingsStore::defaultFilePath()
                                                                        : settingsFile)),
      m_views(std::make_unique<FormViewRegistry>()),
      m_shell(std::make_unique<GuiShell>(*m_views))
{
    // The design fonts of the forms are not on Linux desktops: show the nearest sans serif.
    for (const char* face : {"MS Sans Serif", "Arial"})
        QFont::insertSubstitutions(QString::fromLatin1(face), {"Liberation Sans", "DejaVu Sans", "Sans Serif"});

    m_session = std::make_unique<Session>(*m_shell, *m_settings, std::move(environment));
    runStartup(*m_session, executablePath);
    registerAllCommands(*m_session);
    registerAllViews(*m_views);
    m_main = std::make_unique<MainWindow>(*m_session, m_shell->screenWidthTwips());
    m_shell->setMainWindow(m_main.get());
    // The site panel and the site commands' views belong to the main window.
    new SiteWorkspace(*m_session, *m_main);
    // What the live preview did where the user cannot see it goes to the status strip.
    QObject::connect(&m_session->subsystems().browserPreview().live(), &LivePreview::notice, m_main->statusbar(),
                     &QLabel::setText);
    m_checking = std::make_unique<CheckingView>(*m_session, *m_main);
    // Pages changed by other programs: what was done goes to the status strip, and coming back
    // to the editor looks at every file (some folders report no changes).
    FileWatcher& watcher = m_session->subsystems().fileWatcher();
    QObject::connect(&watcher, &FileWatcher::notice, m_main->statusbar(), &QLabel::setText);
    QLabel* strip = m_main->statusbar();
    QObject::connect(&watcher, &FileWatcher::noticeOutdated, strip, [strip](const QString& text) {
        if (strip->text() == text)
            strip->clear();
    });
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, &watcher, [&watcher](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            watcher.checkAll();
    });
}

Application::~Application()
{
    // An exit from here on is the program's own; the journal's worker finishes first;
    // windows go before the session they report to.
    m_exitFlush.reset();
    m_keeper.reset();
    m_checking.reset();
    m_shell->setMainWindow(nullptr);
    m_main.reset();
    m_session.reset();
}

void Application::show() { m_main->showMaximized(); }

bool Application::startJournal(const QString& root, QString* error)
{
    if (!m_journalStatus)
        m_journalStatus = new JournalStatus(m_main->statusbar());
    QString why;
    if (!m_session->subsystems().recoveryJournal().start(root, &why)) {
        m_journalStatus->showUnavailable(why);
        if (error)
            *error = why;
        return false;
    }
    if (!m_keeper) {
        m_keeper = std::make_unique<JournalKeeper>(*m_session);
        m_journalStatus->follow(*m_keeper);
    }
    return true;
}

void Application::flushJournalOnAbruptEnd()
{
    if (m_exitFlush)
        return;
    RecoveryJournal& journal = m_session->subsystems().recoveryJournal();
    m_exitFlush = std::make_unique<ExitFlush>([&journal] { journal.flush(); });
    // Through the ExitFlush, which goes with this object: a signal after that flushes nothing.
    installTerminationSignals([](int) { ExitFlush::runNow(); });
}

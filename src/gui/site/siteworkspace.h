// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "site/replaceinfiles.h"

#include <QObject>
#include <QPointer>
#include <QThread>
#include <functional>
#include <vector>

class FindInFilesPanel;
class LinkResultsPanel;
class MainWindow;
class Session;
class SitePanel;
struct LinkProblem;

// The site commands' views on the main window: the site panel, Find and Replace in Files and
// the link check's results. It carries out the replacements (windows at once, files off the
// gui thread) and their undo.
class SiteWorkspace : public QObject {
    Q_OBJECT
public:
    SiteWorkspace(Session& session, MainWindow& window);
    ~SiteWorkspace() override; // waits for the work it started

    SitePanel* sitePanel() const { return m_sitePanel; }
    FindInFilesPanel* findPanel() const { return m_findPanel; }
    LinkResultsPanel* linkPanel() const { return m_linkPanel; }

    // How Open Site Folder asks for a folder ("" when cancelled); tests answer it themselves.
    std::function<QString(const QString& start)> chooseFolder;

    // Replaces the checked hits of the find panel's results.
    void replaceChecked();
    void undoReplace();
    void checkLinks();
    void openSiteFolder();
    void openSiteFile(const QString& path);
    void openProblem(const LinkProblem& problem);
    bool isBusy() const { return !m_workers.empty(); }

signals:
    // A replace, its undo or a link check ended (tests wait on it).
    void workDone();

private:
    void followActivePage();
    void updateUndoEntry();
    void report(const QString& what, const QStringList& done, const QList<FileFailure>& failed);
    void runOffGuiThread(std::function<void()> work, std::function<void()> done);

    struct WindowChange {
        QString path;
        QString after; // the window's text right after the replace
    };

    Session& m_session;
    MainWindow& m_window;
    SitePanel* m_sitePanel;
    FindInFilesPanel* m_findPanel;
    LinkResultsPanel* m_linkPanel;
    QList<WindowChange> m_windowChanges; // of the last replace
    std::vector<QThread*> m_workers;
};

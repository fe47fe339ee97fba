// SPDX-License-Identifier: GPL-3.0-or-later
#include "siteworkspace.h"

#include "findinfilespanel.h"
#include "linkresultspanel.h"
#include "sitepanel.h"

#include "app/mainwindow.h"
#include "app/session.h"
#include "app/subsystems.h"
#include "app/installedfiles.h"
#include "app/userdata.h"
#include "documents/documentsstate.h"
#include "interfaces/documentwindow.h"
#include "interfaces/editbuffer.h"
#include "interfaces/externalservices.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"
#include "site/linkcheck.h"
#include "site/pageopener.h"
#include "site/sitestate.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMainWindow>

namespace {

// Joins the site panel, the find panel and the link results to the session: the constructor
// installs the commands as callbacks in the site state and connects the panels' signals to the
// methods here. A replace, its undo and a link check each gather what they need from the windows
// on the gui thread, pass copies to a worker, and show the outcome in a second step back on the
// gui thread. m_workers is filled meanwhile, which turns away another of these three commands.
// m_windowChanges keeps the window edits of the last replace for its undo.
bool isPicture(const QString& path)
{
    static const QStringList kinds = {"gif", "jpg", "jpeg", "png", "bmp", "svg", "webp", "ico"};
    return kinds.contains(QFileInfo(path).suffix().toLower());
}

// Gives "1 file", "0 files" or "1,234 files"; the English locale keeps the digit grouping in line
// with the English text.
QString files(qsizetype n)
{
    return QLocale(QLocale::English).toString(n) + QLatin1String(n == 1 ? " file" : " files");
}

} // namespace

SiteWorkspace::SiteWorkspace(Session& session, MainWindow& window)
    : QObject(&window), m_session(session), m_window(window)
{
    SiteState& site = session.subsystems().site();
    m_sitePanel = new SitePanel(&window);
    m_findPanel = new FindInFilesPanel(session, &window);
    m_linkPanel = new LinkResultsPanel(&window);
    window.addDockWidget(Qt::LeftDockWidgetArea, m_sitePanel);
    window.addDockWidget(Qt::BottomDockWidgetArea, m_findPanel);
    window.addDockWidget(Qt::BottomDockWidgetArea, m_linkPanel);
    window.tabifyDockWidget(m_findPanel, m_linkPanel);
    m_findPanel->hide();
    m_linkPanel->hide();
    // The stored choice is applied before the toggle action is connected, so restoring it is not
    // taken for a change.
    m_sitePanel->setVisible(site.panelShown());
    // Only the user's own hiding and showing counts, not the main window closing.
    connect(m_sitePanel->toggleViewAction(), &QAction::toggled, this,
            [this](bool shown) { m_session.subsystems().site().setPanelShown(shown); });

    chooseFolder = [this](const QString& start) {
        return QFileDialog::getExistingDirectory(&m_window, QStringLiteral("Open Site Folder"), start);
    };
    // The callbacks ask for the site folder when the command runs, since it can change after this
    // constructor.
    site.views.findInFiles = [this] {
        m_findPanel->showFor(false, m_session.subsystems().site().siteFolder());
    };
    site.views.replaceInFiles = [this] {
        m_findPanel->showFor(true, m_session.subsystems().site().siteFolder());
    };
    site.views.undoReplaceInFiles = [this] { undoReplace(); };
    site.views.checkSiteLinks = [this] { checkLinks(); };
    site.views.openSiteFolder = [this] { openSiteFolder(); };
    site.views.toggleSitePanel = [this] { m_sitePanel->setVisible(!m_sitePanel->isVisible()); };

    connect(m_findPanel, &FindInFilesPanel::replaceRequested, this, &SiteWorkspace::replaceChecked);
    connect(m_sitePanel, &SitePanel::fileActivated, this, &SiteWorkspace::openSiteFile);
    connect(m_linkPanel, &LinkResultsPanel::problemActivated, this, &SiteWorkspace::openProblem);
    connect(&session, &Session::activeDocumentChanged, this, &SiteWorkspace::followActivePage);
    // A page is activated before its file is read into it (Open, the command line), and Save
    // As names it anew: the main window's title follows the front page's file name.
    connect(&m_window, &QWidget::windowTitleChanged, this, &SiteWorkspace::followActivePage);
    m_sitePanel->setFolder(site.siteFolder());
    updateUndoEntry();
}

// The callbacks capture this object, so they are removed first. A worker may still be running, or
// have finished with its signal not yet delivered; both kinds are still in m_workers and are
// waited for and deleted here. Their done steps do not run, because a queued call is dropped with
// its receiver.
SiteWorkspace::~SiteWorkspace()
{
    m_session.subsystems().site().views = {};
    for (QThread* t : m_workers) {
        t->wait();
        delete t;
    }
}

// Runs work on a new thread and done on the gui thread, where the finished signal is delivered
// through the event loop. The two share results through a shared_ptr that both capture: work
// writes it, and done reads it after the thread has ended. Anything else work uses should be
// captured by value or outlive the thread.
void SiteWorkspace::runOffGuiThread(std::function<void()> work, std::function<void()> done)
{
    QThread* t = QThread::create(std::move(work));
    m_workers.push_back(t);
    connect(t, &QThread::finished, this, [this, t, done = std::move(done)] {
        // Taken out before done runs, so isBusy is already false for this thread while done shows
        // a message box or a listener handles workDone.
        std::erase(m_workers, t);
        // The thread object is the sender of the signal being handled, so its deletion waits for
        // the event loop.
        t->deleteLater();
        done();
        emit workDone();
    });
    t->start();
}

// A folder the user chose keeps the panel as long as it exists on disk. With none chosen, or once
// it is gone, the panel takes the site state's current folder at each change of page or title.
void SiteWorkspace::followActivePage()
{
    SiteState& site = m_session.subsystems().site();
    if (site.chosenFolder().isEmpty() || !QFileInfo(site.chosenFolder()).isDir())
        m_sitePanel->setFolder(site.siteFolder());
}

void SiteWorkspace::updateUndoEntry()
{
    // Looked at, never made here: starting the editor writes nothing.
    const QString folder = UserData::folder() + QStringLiteral("/replace-undo");
    // Either half of the last replace is enough to undo: edits made in open windows, or files kept
    // in the undo folder.
    m_session.controls().setEnabled("mnuUndoReplaceInFiles",
                                    !m_windowChanges.isEmpty() || canUndoReplaceInFiles(folder));
}

// Puts a summary in the find panel, such as "Replace in Files: 3 files; 2 files left as they
// were.", and opens a message box with the reasons only if something failed.
void SiteWorkspace::report(const QString& what, const QStringList& done, const QList<FileFailure>& failed)
{
    m_findPanel->setStatus(what + QStringLiteral(": ") + files(done.size())
                           + (failed.isEmpty() ? QStringLiteral(".") : QStringLiteral("; %1 left as they were.").arg(files(failed.size()))));
    if (failed.isEmpty())
        return;
    QStringList lines;
    for (const FileFailure& f : failed)
        lines << QDir::toNativeSeparators(f.path) + QStringLiteral(": ") + f.reason;
    m_session.shell().msgBox(what + QStringLiteral(" left these files as they were:\n\n") + lines.join(QLatin1Char('\n')),
                             Msg::OkOnly + Msg::Exclamation, m_session.ApplicationTitle);
}

// Sorts the chosen files three ways: those searched in a window are changed there at once, those
// searched on disk go to a worker, and those whose state no longer fits the search become failures
// with a reason. The hits are positions in the searched text, so they must not be applied to any
// other text.
void SiteWorkspace::replaceChecked()
{
    if (isBusy() || m_findPanel->isSearching())
        return;
    const QList<FileHits> chosen = m_findPanel->checkedChanges();
    const QHash<QString, QString>& searched = m_findPanel->searchedWindowTexts();
    QList<FileChange> closed;
    QList<FileFailure> failed;
    QStringList done;
    QList<WindowChange> windowChanges;
    for (const FileHits& f : chosen) {
        // Looked up afresh for each file, because windows can open and close between the search
        // and the replace.
        DocumentWindow* w = PageOpener::windowOf(m_session, f.path);
        if (f.fromWindow) {
            if (!w) {
                failed.push_back({f.path, QStringLiteral("Its window was closed since it was searched.")});
            } else if (!replaceInBuffer(w->textbox(), searched.value(f.path), f.hits)) {
                failed.push_back({f.path, QStringLiteral("The page was changed in its window since it was searched.")});
            } else {
                // Changed in the window, as an edit of the user's: one undo step, not saved.
                m_session.setModified(m_session.indexOf(w), true);
                // The text after the replace is kept so that undoReplace can tell whether the page
                // has been edited since.
                windowChanges.push_back({f.path, w->textbox().text()});
                done << f.path;
            }
        } else if (w) {
            // The hits come from the file on disk, while the window now holds a text of its own
            // that may differ.
            failed.push_back({f.path, QStringLiteral("The page was opened in a window since it was searched.")});
        } else {
            closed.push_back({f.path, f.digest, f.hits});
        }
    }
    // Overwrites the record of the previous replace, even with an empty list: only the last
    // replace can be undone.
    m_windowChanges = windowChanges;
    // Comes after the loop because searched is a reference to the panel's own map.
    m_findPanel->clearResults();
    QString error;
    const QString undoFolder = m_session.subsystems().site().undoFolder(&error);
    // Without a place for the old bytes no closed file is written, and each is reported with the
    // error. Window changes stand, as the editor's own undo covers them.
    if (undoFolder.isEmpty() && !closed.isEmpty()) {
        for (const FileChange& c : closed)
            failed.push_back({c.path, QStringLiteral("Its old bytes cannot be kept for undo: ") + error});
        closed.clear();
    }
    auto outcome = std::make_shared<ReplaceOutcome>();
    const CharsetGuesser* guesser = m_session.subsystems().documents().guesser;
    // Started even when closed is empty, so window changes and failures reach the report by the
    // same route.
    runOffGuiThread([closed, undoFolder, guesser, outcome] { *outcome = replaceInFiles(closed, undoFolder, guesser); },
                    [this, outcome, done, failed] {
                        updateUndoEntry();
                        report(QStringLiteral("Replace in Files"), done + outcome->written, failed + outcome->failed);
                    });
}

void SiteWorkspace::undoReplace()
{
    if (isBusy())
        return;
    QStringList done;
    QList<FileFailure> failed;
    for (const WindowChange& c : m_windowChanges) {
        DocumentWindow* w = PageOpener::windowOf(m_session, c.path);
        // One undo step takes back the replace, provided the text is still exactly what the
        // replace left. A page typed in since then differs from c.after and is left alone.
        if (w && w->textbox().canUndo() && w->textbox().text() == c.after) {
            w->textbox().undo();
            done << c.path;
        } else {
            failed.push_back({c.path, w ? QStringLiteral("The page was changed in its window since the replace.")
                                        : QStringLiteral("Its window was closed since the replace.")});
        }
    }
    // Cleared whatever the outcome: a page that could not be undone is reported once and not tried
    // again.
    m_windowChanges.clear();
    const QString undoFolder = m_session.subsystems().site().undoFolder();
    auto outcome = std::make_shared<UndoOutcome>();
    runOffGuiThread(
        [undoFolder, outcome] {
            // With no undo folder the outcome keeps its initial value, and the report is about the
            // windows alone.
            if (!undoFolder.isEmpty())
                *outcome = undoReplaceInFiles(undoFolder);
        },
        [this, outcome, done, failed] {
            updateUndoEntry();
            report(QStringLiteral("Undo Replace in Files"), done + outcome->restored, failed + outcome->failed);
        });
}

void SiteWorkspace::checkLinks()
{
    if (isBusy())
        return;
    const QString folder = m_session.subsystems().site().siteFolder();
    if (folder.isEmpty()) {
        m_session.shell().msgBox(QStringLiteral("Open a page of the site, or choose its folder with Open Site Folder..., "
                                                "then check its links."),
                                 Msg::OkOnly + Msg::Information, m_session.ApplicationTitle);
        return;
    }
    // Widgets may only be read on the gui thread, so the windows' texts are copied before the
    // worker starts. The check can then use unsaved text, found by absolute path; windows without
    // a file name are left out.
    QHash<QString, QString> open;
    for (DocumentWindow* w : m_session.openDocuments())
        if (!w->dialogcontrol().FileName.isEmpty())
            open.insert(QFileInfo(w->dialogcontrol().FileName).absoluteFilePath(), w->textbox().text());
    m_linkPanel->showRunning(folder);
    auto result = std::make_shared<LinkCheckResult>();
    const CharsetGuesser* guesser = m_session.subsystems().documents().guesser;
    runOffGuiThread([folder, guesser, open, result] { *result = checkSiteLinks(folder, guesser, open); },
                    [this, folder, result] {
                        // An error takes the place of the counts. Otherwise 12 pages, 340 links
                        // and 3 errors give "12 pages, 340 links checked: 3 broken."
                        const QString summary =
                            !result->error.isEmpty()
                                ? result->error
                                : QStringLiteral("%1 pages, %2 links checked: %3 broken.")
                                      .arg(result->pages)
                                      .arg(result->links)
                                      .arg(result->errors());
                        m_linkPanel->showResults(QFileInfo(folder).absoluteFilePath(), result->problems, summary);
                    });
}

void SiteWorkspace::openSiteFolder()
{
    SiteState& site = m_session.subsystems().site();
    const QString start = site.siteFolder().isEmpty() ? QDir::homePath() : site.siteFolder();
    // An unset chooseFolder counts as a cancelled dialog, and neither changes the site.
    const QString folder = chooseFolder ? chooseFolder(start) : QString();
    if (folder.isEmpty())
        return;
    site.setChosenFolder(QFileInfo(folder).absoluteFilePath());
    m_sitePanel->setFolder(site.siteFolder());
    m_sitePanel->show();
    m_sitePanel->raise();
}

// Pictures go to a separate program, other files to an editor window. A missing starter and a
// failed start end in the same message box, which adds the full stop, so the error texts come
// without one.
void SiteWorkspace::openSiteFile(const QString& path)
{
    if (isPicture(path)) {
        ProgramStarter* starter = m_session.subsystems().external().starter;
        ProgramStarter::Result r;
        if (starter)
            r = starter->start(InstalledFiles::programPath(m_session.AppDirectory, QStringLiteral("picscope")), {path});
        else
            r.error = QStringLiteral("No program can be started here");
        if (!r.started)
            m_session.shell().msgBox(r.error + QLatin1Char('.'), Msg::OkOnly + Msg::Exclamation, m_session.ApplicationTitle);
        return;
    }
    PageOpener::showAt(m_session, path, 0, 0);
}

// A finding without a line opens its page at the top. If its page is a picture, nothing opens,
// since there is no text to show.
void SiteWorkspace::openProblem(const LinkProblem& problem)
{
    if (problem.line > 0)
        PageOpener::showAtLine(m_session, problem.page, problem.line, problem.column);
    else if (!isPicture(problem.page))
        PageOpener::showAt(m_session, problem.page, 0, 0);
}

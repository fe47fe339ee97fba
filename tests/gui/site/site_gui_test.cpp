// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guitestapp.h"

#include "app/masterform.h"
#include "documents/opensave.h"
#include "site/sitestate.h"
#include "app/subsystems.h"
#include "interfaces/editbuffer.h"
#include "interfaces/externalservices.h"
#include "site/findinfilespanel.h"
#include "site/linkresultspanel.h"
#include "site/sitepanel.h"
#include "site/siteworkspace.h"

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Runs the site panel, find and replace in files, and the link check of the real application on
// small folders of pages made by each test. A menu command opens a panel, the test waits for the
// signal that ends the background work, and then it reads the result list or sends Enter to it and
// looks at the page that opens. SetUp builds the application anew for each test, with an
// environment variable pointing to a second temporary folder for its data, apart from the site's
// own folder.
void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Gives an empty array when the file cannot be opened, so a missing file and an empty one look
// alike.
QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Notes the program's file name without its folder, followed by the arguments, and starts nothing.
// A test can so expect "picscope" and a path, wherever the program lies.
struct RecordingStarter : ProgramStarter {
    QStringList calls;
    Result start(const QString& program, const QStringList& arguments) override
    {
        calls << QFileInfo(program).fileName() + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
        return {true, 1, {}};
    }
};

struct SiteGui : ::testing::Test {
    QTemporaryDir data;
    QTemporaryDir site;
    std::unique_ptr<GuiTestApp> t;
    SiteWorkspace* work = nullptr;

    void SetUp() override
    {
        // Set before the application is built, so that code reading the variable at start is
        // already pointed at the temporary folder.
        qputenv("TAGLOOM_DATA_HOME", data.filePath("Tagloom").toLocal8Bit());
        t = std::make_unique<GuiTestApp>();
        work = t->main().findChild<SiteWorkspace*>();
        ASSERT_TRUE(work);
    }
    void TearDown() override
    {
        // The application goes first, while the variable and both temporary folders still exist.
        t.reset();
        qunsetenv("TAGLOOM_DATA_HOME");
    }
    QString path(const QString& name) const { return site.filePath(name); }
    void waitForWork()
    {
        // The spy sees only signals sent after it is made, so call this straight after starting
        // the work, with no event processing in between.
        QSignalSpy done(work, &SiteWorkspace::workDone);
        ASSERT_TRUE(done.wait(10000));
    }
    void search(FindInFilesPanel* panel, const QString& pattern, const QString& with = {})
    {
        panel->findChild<QLineEdit*>("siteFindText")->setText(pattern);
        panel->findChild<QLineEdit*>("siteReplaceText")->setText(with);
        panel->findChild<QLineEdit*>("siteFindFolder")->setText(site.path());
        // The spy is connected before the search starts; wait() then runs the event loop until the
        // signal arrives, and gives up after ten seconds.
        QSignalSpy finished(panel, &FindInFilesPanel::searchFinished);
        panel->startSearch();
        ASSERT_TRUE(finished.wait(10000));
    }
};

TEST_F(SiteGui, ThePanelOpensAPageOnEnterAndAPictureInTheViewer)
{
    write(path("index.htm"), "<P>home</P>\r\n");
    write(path("pics/logo.gif"), "GIF89a");
    RecordingStarter starter;
    t->s().subsystems().external().starter = &starter;
    // This hook supplies the folder, so the command needs no answer from a user.
    work->chooseFolder = [this](const QString&) { return site.path(); };
    t->s().commands().run("mnuOpenSiteFolder");
    SitePanel* panel = work->sitePanel();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->folder(), site.path());

    QTreeView* tree = panel->tree();
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    // QFileSystemModel reads folders in the background. The root must have its two rows, index.htm
    // and pics, before an index is made current and a key is sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->index(path("index.htm")).isValid() && model->rowCount(tree->rootIndex()) == 2; }, 5000));
    tree->setFocus();
    tree->setCurrentIndex(model->index(path("index.htm")));
    QTest::keyClick(tree, Qt::Key_Return);
    settle();
    ASSERT_TRUE(t->activeForm());
    EXPECT_EQ(t->activeForm()->dialogcontrol().FileName, path("index.htm"));

    tree->expand(model->index(path("pics")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->index(path("pics/logo.gif")).isValid(); }, 5000));
    tree->setCurrentIndex(model->index(path("pics/logo.gif")));
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(starter.calls, QStringList{"picscope " + path("pics/logo.gif")});
    // The starter lives on this test's stack and the application lives until TearDown, so the
    // pointer is taken back before the test ends.
    t->s().subsystems().external().starter = nullptr;

    // The filter box narrows the names shown; the folder is remembered.
    EXPECT_EQ(SitePanel::nameFilters("ind").first(), QStringLiteral("*ind*.htm"));
    EXPECT_EQ(t->s().subsystems().site().chosenFolder(), site.path());
}

TEST_F(SiteGui, EnterOnAHitOpensThePageWithTheHitSelected)
{
    write(path("a.htm"), "<P>one</P>\r\n<P>two</P>\r\n");
    t->s().commands().run("mnuFindInFiles");
    FindInFilesPanel* panel = work->findPanel();
    ASSERT_TRUE(panel->isVisible());
    search(panel, "two");
    auto* results = panel->findChild<QTreeWidget*>("siteFindResults");
    ASSERT_EQ(results->topLevelItemCount(), 1);
    QTreeWidgetItem* hit = results->topLevelItem(0)->child(0);
    EXPECT_EQ(hit->text(0), QStringLiteral("2:4"));
    results->setFocus();
    results->setCurrentItem(hit);
    QTest::keyClick(results, Qt::Key_Return);
    settle();
    ASSERT_TRUE(t->activeForm());
    EditBuffer& box = t->activeForm()->textbox();
    EXPECT_EQ(box.selText(), QStringLiteral("two"));
    EXPECT_EQ(box.selStart(), 15);
}

TEST_F(SiteGui, ReplaceChangesOpenPagesInTheirWindowAndFilesOnDiskThenUndoPutsAllBack)
{
    write(path("open.htm"), "<b>old</b>\r\n");
    write(path("closed.htm"), "<i>old</i>\nold\n");
    write(path("skipped.htm"), "old");
    openDroppedFile(t->s(), path("open.htm"));
    settle();
    Masterform* form = t->activeForm();
    ASSERT_TRUE(form);
    form->textbox().setSelStart(0);
    form->textbox().setSelText(QStringLiteral("old "));  // unsaved: the window's text is searched

    t->s().commands().run("mnuReplaceInFiles");
    FindInFilesPanel* panel = work->findPanel();
    ASSERT_TRUE(panel->replaceMode());
    search(panel, "old", "new");
    auto* results = panel->findChild<QTreeWidget*>("siteFindResults");
    ASSERT_EQ(results->topLevelItemCount(), 3);
    // Every change shows first; one file is left out by its check box.
    for (int i = 0; i < results->topLevelItemCount(); ++i)
        if (results->topLevelItem(i)->text(0).startsWith("skipped.htm"))
            results->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    panel->findChild<QPushButton*>("siteReplaceButton")->click();
    waitForWork();

    EXPECT_EQ(form->textbox().text(), QStringLiteral("new <b>new</b>\r\n"));
    EXPECT_TRUE(t->s().isModified(t->s().indexOf(form)));
    EXPECT_EQ(read(path("open.htm")), "<b>old</b>\r\n"); // not saved
    EXPECT_EQ(read(path("closed.htm")), "<i>new</i>\nnew\n");
    EXPECT_EQ(read(path("skipped.htm")), "old");
    form->textbox().undo();
    EXPECT_EQ(form->textbox().text(), QStringLiteral("old <b>old</b>\r\n")); // one undo step
    form->textbox().undo();                                                 // and back again

    // The second undo in the window brought the replaced text back, so it holds "new" again when
    // the undo for all files runs. That one restores the text from before the replacement, with
    // the unsaved "old " in front, and not the text on disk.
    ASSERT_TRUE(t->action("mnuUndoReplaceInFiles")->isEnabled());
    t->action("mnuUndoReplaceInFiles")->trigger();
    waitForWork();
    EXPECT_EQ(form->textbox().text(), QStringLiteral("old <b>old</b>\r\n"));
    EXPECT_EQ(read(path("closed.htm")), "<i>old</i>\nold\n");
    EXPECT_FALSE(t->action("mnuUndoReplaceInFiles")->isEnabled());
}

TEST_F(SiteGui, LinkResultsOpenThePageAtTheBrokenLink)
{
    write(path("index.htm"), "<P>home</P>\r\n<P><A HREF=\"Gone.htm\">x</A></P>\r\n");
    work->chooseFolder = [this](const QString&) { return site.path(); };
    t->s().commands().run("mnuOpenSiteFolder");
    t->s().commands().run("mnuCheckSiteLinks");
    waitForWork();
    auto* list = work->linkPanel()->findChild<QTreeWidget*>("linkResults");
    ASSERT_TRUE(work->linkPanel()->isVisible());
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("2:13"));
    EXPECT_EQ(list->topLevelItem(0)->text(3), QStringLiteral("Gone.htm not found"));
    list->setFocus();
    list->setCurrentItem(list->topLevelItem(0));
    QTest::keyClick(list, Qt::Key_Return);
    settle();
    ASSERT_TRUE(t->activeForm());
    EXPECT_EQ(t->activeForm()->dialogcontrol().FileName, path("index.htm"));
    // The first line takes 13 characters with its line end; in the second, "<P><A HREF=" and the
    // quote take 12. The caret so stands at 25, before the G of "Gone.htm", which the list shows
    // as column 13.
    EXPECT_EQ(t->activeForm()->textbox().selStart(), 13 + 12);
}

TEST_F(SiteGui, ThePanelsVisibilityIsRemembered)
{
    SitePanel* panel = work->sitePanel();
    EXPECT_FALSE(panel->isVisible());
    t->action("mnuSitePanel")->trigger();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(t->s().subsystems().site().panelShown());
    // Closing the panel itself, without the menu action, must be recorded too.
    panel->close();
    EXPECT_FALSE(t->s().subsystems().site().panelShown());
}

} // namespace

// A panel that looked for a page just when the window is activated would find no file there yet,
// so it has to take up the page's folder once the file is known.
TEST_F(SiteGui, WithNoFolderChosenThePanelFollowsThePageOpenedInFront)
{
    write(path("index.htm"), "<P>home</P>\r\n");
    t->s().commands().run("mnuSitePanel");
    SitePanel* panel = work->sitePanel();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->folder(), QString());
    // The window is activated before the file is read into it.
    openFromCommandLine(t->s(), path("index.htm"));
    settle();
    EXPECT_EQ(panel->folder(), QFileInfo(site.path()).absoluteFilePath());
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guitestapp.h"

#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"
#include "documents/journalkeeper.h"
#include "documents/opensave.h"
#include "documents/recoveryjournal.h"
#include "documents/startuprecovery.h"
#include "app/subsystems.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QApplication>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

std::optional<RecoveryEntry> entryOf(RecoveryJournal& journal, int index)
{
    return RecoveryFormat::load(journal.entryPath(index));
}

// Typing into an untitled window and Insert > Frames on a saved page (which replaces its
// text without marking it) are journaled once the typing pauses; a run that ends without
// a clean Exit leaves both, and the next run's Recover All (Alt+R) brings them back.
TEST(RecoveryGui, UnsavedWorkIsJournaledAfterAPauseAndRecoverAllBringsItBack)
{
    QTemporaryDir data;
    const QString root = data.filePath("recovery");
    const QString page = data.filePath("page.htm");
    {
        QFile f(page);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<HTML>\n<BODY>\n<P>old body\n</BODY>\n</HTML>\n");
    }
    QString pageText;
    {
        GuiTestApp t;
        ASSERT_TRUE(t.app->startJournal(root));
        RecoveryJournal& journal = t.s().subsystems().recoveryJournal();
        t.s().activeDocument();
        settle();
        Masterform* untitled = t.activeForm();
        ASSERT_NE(untitled, nullptr);
        QTest::keyClicks(untitled->editor(), "<P>typed"); // the ">" adds "</P>"
        EXPECT_FALSE(QFileInfo::exists(journal.entryPath(0))); // not while the keys come
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return entryOf(journal, 0) && entryOf(journal, 0)->text == "<P>typed</P>"; }, 8000));

        openFromCommandLine(t.s(), page);
        settle();
        const int pageIndex = t.s().ActiveDocument;
        EXPECT_TRUE(t.s().openDocument(pageIndex)->textbox().text().contains("old body"));
        t.s().commands().run("mnuCreateframes");
        settle();
        pageText = t.s().openDocument(pageIndex)->textbox().text();
        EXPECT_FALSE(pageText.contains("old body"));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return entryOf(journal, pageIndex) && entryOf(journal, pageIndex)->fileName == page; }, 8000));
        EXPECT_EQ(entryOf(journal, pageIndex)->text, pageText.toUtf8());
    }

    GuiTestApp t;
    ASSERT_TRUE(t.app->startJournal(root));
    // At start-up the window manager has not yet maximized the main window: the dialog
    // centres on the screen, as the other dialogs do, not on the small window.
    t.main().showNormal();
    t.main().setGeometry(0, 0, 400, 300);
    settle();
    QString title;
    int rows = 0;
    bool recoverIsDefault = false;
    QPoint centre;
    whenModalShows([&](QWidget* w) {
        centre = w->geometry().center();
        title = w->windowTitle();
        if (auto* list = w->findChild<QTreeWidget*>("EntryList"))
            rows = list->topLevelItemCount();
        if (auto* recover = w->findChild<QPushButton*>("RecoverAllButton"))
            recoverIsDefault = recover->isDefault() && recover->text() == "&Recover All";
        EXPECT_EQ(w->findChild<QPushButton*>("DiscardAllButton")->text(), "&Discard All");
        EXPECT_EQ(w->findChild<QPushButton*>("LaterButton")->text(), "&Later");
        // Alt+R is a shortcut of the dialog, which takes keys once it is active.
        QApplication::setActiveWindow(w);
        QTest::keyClick(w, Qt::Key_R, Qt::AltModifier);
    });
    const QStringList recovered = runStartupRecovery(t.s());
    EXPECT_EQ(title, "Recover Unsaved Work");
    const QPoint screenCentre = QApplication::primaryScreen()->geometry().center();
    EXPECT_LE((centre - screenCentre).manhattanLength(), 4) << centre.x() << "," << centre.y();
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(recoverIsDefault);
    EXPECT_EQ(recovered, QStringList{page});
    const std::vector<DocumentWindow*> open = t.s().openDocuments();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0]->textbox().text(), "<P>typed</P>");
    EXPECT_EQ(open[0]->caption(), "Untitled");
    EXPECT_EQ(open[1]->textbox().text(), pageText);
    EXPECT_EQ(open[1]->dialogcontrol().FileName, page);
    EXPECT_EQ(open[1]->caption(), "   " + page);
    for (DocumentWindow* w : open)
        EXPECT_TRUE(t.s().hasUnsavedChanges(t.s().indexOf(w)));
}

} // namespace

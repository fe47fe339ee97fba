// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testsession.h"

#include "app/appcommands.h"
#include "app/subsystems.h"
#include "documents/documenttable.h"
#include "documents/recoveryjournal.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "interfaces/savequestions.h"

#include <functional>
#include <vector>
#include <gtest/gtest.h>

namespace {

// Save questions answered by the test.
struct AnsweredQuestions : SaveQuestions {
    // Gets the index of the window about to close; false refuses. A test may replace it to answer
    // differently for each window, and by default every close goes ahead.
    std::function<bool(int)> close = [](int) { return true; };
    bool exit = true;
    bool closePrompt(int index) override { return close(index); }
    bool exitQuestion() override { return exit; }
};

} // namespace

// Closing window 2 empties its cell but keeps it in the count. The next window therefore gets cell
// 3, and the count is 4, for cells 0 to 3.
TEST(DocumentTable, NewAppendsCellsAndNeverReusesOne)
{
    TestSession t;
    Session& s = t.start();
    EXPECT_EQ(t.newDocument("a"), 1);  // cell 0 is never given to New
    EXPECT_EQ(t.newDocument("b"), 2);
    EXPECT_EQ(t.window(1)->tag(), "1");
    EXPECT_EQ(t.window(2)->tag(), "2");
    EXPECT_EQ(t.window(2)->caption(), "Untitled");
    ASSERT_TRUE(t.window(2)->requestClose());
    EXPECT_EQ(s.openDocument(2), nullptr);
    EXPECT_EQ(t.newDocument("c"), 3);
    EXPECT_EQ(s.documentCount(), 4);
}

// The modified flag belongs to the cell and not to the window: it was set for the closed page and
// is still set for the empty window that takes its place.
TEST(DocumentTable, ReachingAClosedCellReopensAnEmptyWindowWithItsFlag)
{
    TestSession t;
    Session& s = t.start();
    t.newDocument("page");
    s.markActiveModified();
    // Queued before the command, because the prompt is answered while mnuCloseForm runs.
    t.shell.answerNextMessage(Msg::No);  // the close prompt: close without saving
    t.run("mnuCloseForm");
    EXPECT_EQ(s.openDocument(1), nullptr);
    EXPECT_EQ(s.ActiveDocument, 1);  // keeps the closed window's index
    // Asking for the active text is what reopens cell 1, since ActiveDocument still points there.
    // The openDocument call above merely looks and gives null.
    EditBuffer* text = s.activeText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(t.window(1)->tag(), "1");
    EXPECT_EQ(t.window(1)->caption(), "Untitled");
    EXPECT_EQ(t.window(1)->textFont().name, "MS Sans Serif");  // the design font
    EXPECT_TRUE(s.isModified(1));
}

// The index is read from the tag at each activation, so changing a window's tag changes which cell
// becomes active.
TEST(DocumentTable, ActivationFollowsTheWindowsTag)
{
    TestSession t;
    Session& s = t.start();
    t.newDocument();
    t.newDocument();
    s.documentActivated(*t.window(1));
    EXPECT_EQ(s.ActiveDocument, 1);
    t.window(2)->setTag("x");  // not a number counts as 0
    s.documentActivated(*t.window(2));
    EXPECT_EQ(s.ActiveDocument, 0);
}

// Reaching an empty cell can open a window in it, so this checks that the command does not open
// one just to close it.
TEST(DocumentTable, TheCloseCommandDoesNothingWithoutAnOpenWindow)
{
    TestSession t;
    Session& s = t.start();
    t.run("mnuCloseForm");
    EXPECT_EQ(s.openDocument(0), nullptr);
    EXPECT_TRUE(t.shell.windows().empty());
}

TEST(DocumentTable, RefusesAWindowBeyondTheLastFlag)
{
    TestSession t;
    Session& s = t.start();
    // Starts at 1 because cell 0 is never given out; the last pass fills cell MaxDocuments - 1.
    for (int i = 1; i < Session::MaxDocuments; ++i)
        ASSERT_EQ(s.appendDocument("Untitled"), i);
    EXPECT_EQ(s.appendDocument("Untitled"), -1);
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_EQ(t.shell.messages[0].style, Msg::Exclamation);
    // The refused append leaves the last cell active, so the limit is 1000 cells, 0 to 999.
    EXPECT_EQ(s.ActiveDocument, 999);
    t.run("mnuNew");  // ends quietly after the same message
    EXPECT_EQ(t.shell.messages.size(), 2u);
    EXPECT_EQ(s.documentCount(), Session::MaxDocuments);
}

TEST(MainWindowClose, ClosesEveryWindowThenStoresTheRecentFiles)
{
    TestSession t;
    Session& s = t.start();
    t.newDocument();
    t.newDocument();
    // Menu captions count from 0 and the stored keys from 1, so this caption is stored as File1.
    s.controls().setCaption("mnuLastFile(0)", "/web/a.htm");
    EXPECT_TRUE(runMainWindowClose(s));
    EXPECT_TRUE(s.openDocuments().empty());
    EXPECT_EQ(t.settings->read("LastFile", "File1"), "/web/a.htm");
    // The default "absent" would come back if the key had not been written: an unused entry is
    // stored as an empty string.
    EXPECT_EQ(t.settings->read("LastFile", "File4", "absent"), "");
}

TEST(MainWindowClose, ARefusedCloseStopsEverythingAndStoresNothing)
{
    // Declared before the session, so it is destroyed after it; the session is given a pointer to
    // it.
    AnsweredQuestions questions;
    TestSession t;
    Session& s = t.start();
    t.newDocument();
    t.newDocument();
    // Window 1 may close and window 2 may not, so the refusal comes from one window among several.
    questions.close = [](int index) { return index != 2; };
    s.setSaveQuestions(&questions);
    s.controls().setCaption("mnuLastFile(0)", "/web/a.htm");
    EXPECT_FALSE(runMainWindowClose(s));
    EXPECT_NE(s.openDocument(2), nullptr);
    EXPECT_EQ(t.settings->read("LastFile", "File1", "absent"), "absent");
}

TEST(Exit, EndsAtOnceUnlessTheExitQuestionSaysNoAndStoresTheRecentFiles)
{
    AnsweredQuestions questions;
    TestSession t;
    Session& s = t.start();
    s.setSaveQuestions(&questions);
    s.controls().setCaption("mnuLastFile(0)", "/web/a.htm");
    // Both answers are tried in one session: a refused exit stores nothing and leaves the next
    // mnuExit able to quit.
    questions.exit = false;
    t.run("mnuExit");
    EXPECT_FALSE(t.shell.quit);
    EXPECT_EQ(t.settings->read("LastFile", "File1", "absent"), "absent");
    questions.exit = true;
    t.run("mnuExit");
    EXPECT_TRUE(t.shell.quit);
    EXPECT_EQ(t.settings->read("LastFile", "File1"), "/web/a.htm");
    EXPECT_EQ(t.settings->read("LastFile", "File2", "absent"), "");
}

// Each page is one Document: announced when its window opens and when it closes (still
// readable then), with an id that a later window in the same cell never shares.
TEST(DocumentTable, OpenedAndClosedAnnounceTheDocumentAndACellsNextWindowIsANewOne)
{
    TestSession t;
    Session& s = t.start();
    std::vector<std::pair<int, quint64>> opened, closed;
    QObject::connect(&s.table(), &DocumentTable::opened, [&](Document& d) { opened.push_back({d.index(), d.id()}); });
    QObject::connect(&s.table(), &DocumentTable::closed, [&](Document& d) {
        // While closed is being announced the cell still holds the window, so a listener can read
        // the page one last time.
        EXPECT_EQ(&d.window(), s.openDocument(d.index()));
        closed.push_back({d.index(), d.id()});
    });
    t.newDocument("page");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, 1);
    EXPECT_EQ(s.table().at(1)->id(), opened[0].second);
    ASSERT_TRUE(t.window(1)->requestClose());
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0], opened[0]);
    EXPECT_EQ(s.table().at(1), nullptr);
    // Documents(1) opens a new window in the empty cell, where at(1) above gave null. The index is
    // the same as before and the id is not.
    ASSERT_NE(s.Documents(1), nullptr);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[1].second, opened[0].second);
}

// A journal step that failed for a closed page never marks the page opened in its cell since.
TEST(DocumentTable, AFailedJournalStepOfAClosedPageLeavesTheCellsNextPageAlone)
{
    TestSession t;
    Session& s = t.start();
    RecoveryJournal& journal = s.subsystems().recoveryJournal();
    ASSERT_TRUE(journal.start(t.dir.filePath("recovery")));
    t.newDocument("page");
    t.text().setText("<P>unsaved");
    s.markActiveModified();
    // The task is kept and not carried out, as if its write were still under way when the page
    // closes.
    const std::vector<JournalTask> tasks = journal.collect();
    ASSERT_EQ(tasks.size(), 1u);
    t.shell.answerNextMessage(Msg::No);
    t.run("mnuCloseForm");
    ASSERT_NE(s.Documents(1), nullptr);
    s.setModified(1, true);
    ASSERT_EQ(journal.collect().size(), 1u); // the new page's entry, up to date
    // The late failure names a page that is gone. Were it matched by cell index, the new page
    // would be marked for writing again and the next collect would return its entry; an empty
    // result shows that it was not.
    journal.taskFailed(tasks[0]);
    EXPECT_TRUE(journal.collect().empty());
}

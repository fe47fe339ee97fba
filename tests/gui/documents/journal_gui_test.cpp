// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guitestapp.h"

#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"
#include "app/subsystems.h"
#include "documents/journalcadence.h"
#include "documents/journalkeeper.h"
#include "documents/opensave.h"
#include "documents/recoveryjournal.h"
#include "documents/startuprecovery.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Checks the recovery journal through the running application: how soon typed text reaches its
// entry file, what the status strip shows when a write fails or the journal cannot start, and that
// Enter at the changed-path question saves nothing. The journaling tests start the journal in a
// temporary folder, type into an untitled window, then poll the entry on disk with entryText()
// while the event loop runs. A missing or unreadable entry reads as empty text, so polling can
// begin before the first write.
QByteArray entryText(RecoveryJournal& journal, int index)
{
    return RecoveryFormat::load(journal.entryPath(index)).value_or(RecoveryEntry{}).text;
}

Masterform* untitled(GuiTestApp& t)
{
    t.s().appendDocument("Untitled");
    settle();
    return t.activeForm();
}

// Keys typed into the editor every 300 ms, so that the journal's pause after typing never comes.
struct SteadyTyping {
    QTimer timer;
    // Typing lasts as long as the object: the timer is a member, so leaving the scope destroys it
    // and the keys stop.
    explicit SteadyTyping(Masterform* form)
    {
        timer.setInterval(300);
        QObject::connect(&timer, &QTimer::timeout, [form] { QTest::keyClicks(form->editor(), "x"); });
        timer.start();
    }
};

TEST(JournalGui, WhileTypingGoesOnASmallPageIsJournaledWithinSecondsALargeOneSeldom)
{
    GuiTestApp t;
    ASSERT_TRUE(t.app->startJournal(t.dir.filePath("recovery")));
    Masterform* form = untitled(t);
    ASSERT_NE(form, nullptr);
    RecoveryJournal& journal = t.s().subsystems().recoveryJournal();
    const int index = t.s().ActiveDocument;
    // The steady keys land right after this tag, so an entry that starts with the tag and an x
    // holds text from the typing still under way.
    QTest::keyClicks(form->editor(), "<P>");
    QElapsedTimer clock;
    clock.start();
    {
        SteadyTyping typing(form);
        ASSERT_TRUE(QTest::qWaitFor([&] { return entryText(journal, index).startsWith("<P>x"); }, 10000));
        // The timer still runs, so the entry was written during the typing and not in a pause
        // after it.
        EXPECT_TRUE(typing.timer.isActive());
    }
    EXPECT_LT(clock.elapsed(), 6000);
    EXPECT_EQ(t.app->journalKeeper()->latestInterval(), JournalCadence::ShortMaxDelayMs);
    // The pause after the typing writes the rest, and the wait starts afresh.
    ASSERT_TRUE(QTest::qWaitFor([&] { return entryText(journal, index) == form->textbox().text().toUtf8(); }, 10000));

    // A page larger than a few MB: its copy costs a moment, so it waits up to 20 s.
    const QByteArray large(JournalCadence::LargePageBytes + 1, 'a');
    // One byte over LargePageBytes, appended by a direct Scintilla message rather than by keys.
    form->editor()->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, large.size(), large.constData());
    ASSERT_TRUE(QTest::qWaitFor([&] { return entryText(journal, index).size() > large.size(); }, 10000));
    settle();
    QTest::keyClicks(form->editor(), "y");
    // The interval chosen for the key just typed is read at once, which spares the test the long
    // wait.
    EXPECT_EQ(t.app->journalKeeper()->latestInterval(), JournalCadence::LongMaxDelayMs);
}

// The session folder stops taking entries (as a full disk does); the status strip says why in
// full, and once the folder works again the text is journaled with no further key.
TEST(JournalGui, AFailedWriteShowsItsWholeReasonAndIsTriedAgainUntilItWorks)
{
    GuiTestApp t;
    t.main().resize(1000, 700);
    ASSERT_TRUE(t.app->startJournal(t.dir.filePath("recovery")));
    Masterform* form = untitled(t);
    RecoveryJournal& journal = t.s().subsystems().recoveryJournal();
    JournalKeeper& keeper = *t.app->journalKeeper();
    const int index = t.s().ActiveDocument;
    const QString folder = journal.folder();
    // A plain file is put where the folder was, so a path below it fails with Not a directory, the
    // reason expected further down.
    ASSERT_TRUE(QDir().rename(folder, folder + ".away"));
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QTest::keyClicks(form->editor(), "kept");
    auto* status = t.find<QLabel>("Statusbar");
    ASSERT_TRUE(QTest::qWaitFor([&] { return status->text().contains("could not be kept"); }, 10000));
    const QString reason = journal.entryPath(index) + ": Not a directory";
    EXPECT_EQ(status->text(), JournalCadence::failedWriteStatus(reason, 1000));
    EXPECT_GE(status->width(), status->sizeHint().width()); // shown whole, not cut off
    EXPECT_EQ(status->toolTip(), status->text());
    EXPECT_GT(keeper.retryInterval(), 0);

    // The blocker has to go first: the folder cannot be renamed back while a file holds its name.
    QFile::remove(folder);
    ASSERT_TRUE(QDir().rename(folder + ".away", folder));
    ASSERT_TRUE(QTest::qWaitFor([&] { return entryText(journal, index) == "kept"; }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return status->text() == JournalCadence::recoveredStatus(); }, 5000));
    EXPECT_EQ(keeper.retryInterval(), 0);
}

TEST(JournalGui, AJournalThatCannotStartSaysSoInAMessageBoxAndTheStatusStrip)
{
    GuiTestApp t;
    const QString real = t.dir.filePath("real");
    const QString root = t.dir.filePath("recovery");
    ASSERT_TRUE(QDir().mkdir(real));
    // The link leads to a real, existing folder, so the refusal is due to the link alone.
    ASSERT_TRUE(QFile::link(real, root));
    QString why;
    EXPECT_FALSE(t.app->startJournal(root, &why));
    EXPECT_EQ(why, root + ": is a symbolic link, not a folder of its own");
    EXPECT_EQ(t.find<QLabel>("Statusbar")->text(), JournalCadence::unavailableStatus(why));

    QString shown;
    // Set up before the call below, because the message box blocks there until this handler clicks
    // Ok.
    whenModalShows([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    reportJournalUnavailable(t.s(), why);
    // The prompt has CRLF line ends and the box text LF, so the expected text is converted before
    // comparing.
    EXPECT_EQ(shown, QString(JournalCadence::unavailablePrompt(why)).replace("\r\n", "\n"));
}

// Save (Ctrl+S) of a page whose path someone turned into a link: the question's default is
// No, so Enter keeps the file the link points at as it was.
TEST(JournalGui, EnterAtThePlantedLinkQuestionSavesNothing)
{
    GuiTestApp t;
    const QString page = t.dir.filePath("page.htm");
    const QString outside = t.dir.filePath("outside.txt");
    QFile(page).open(QIODevice::WriteOnly);
    {
        QFile f(outside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("precious");
    }
    openFromCommandLine(t.s(), page);
    settle();
    Masterform* form = t.activeForm();
    ASSERT_NE(form, nullptr);
    QTest::keyClicks(form->editor(), "<P>typed");
    // QFile::link() does not replace an existing file, so the page must be removed first.
    QFile::remove(page);
    ASSERT_TRUE(QFile::link(outside, page));

    QString shown;
    QString defaultButton;
    whenModalShows([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        // Return goes to the box and not to a named button, so whichever button is the default
        // answers.
        QTest::keyClick(box, Qt::Key_Return);
    });
    t.activate();
    QTest::keyClick(form->editor(), Qt::Key_S, Qt::ControlModifier);
    settle();
    EXPECT_EQ(shown, page + " is no longer the file you opened: it now leads to " + outside + ". Save there?");
    EXPECT_EQ(defaultButton, "&No");
    QFile f(outside);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "precious");
    EXPECT_TRUE(t.s().hasUnsavedChanges(t.s().ActiveDocument));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "filetestsupport.h"

#include "documents/documentsstate.h"
#include "documents/journalcadence.h"
#include "documents/journallock.h"
#include "documents/opensave.h"
#include "documents/recoveryjournal.h"
#include "documents/startuprecovery.h"
#include "interfaces/messagebox.h"
#include "app/subsystems.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>

namespace {

QFile::Permissions privateFolder()
{
    return QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
}

TEST(RecoveryFormat, EntriesRoundTripAnyNameAndFormatAndRefuseDamagedText)
{
    RecoveryEntry e;
    e.caption = "   /web/a%b\nc.htm";
    e.fileName = QString::fromUtf8("/web/a%b\nc.htm é");
    e.format = {FileFormat::Encoding::Windows1252, false, true};
    e.text = QByteArray("<P>caf\xc3\xa9\r\n\0tail\n\n", 18);
    const QByteArray bytes = RecoveryFormat::serialize(e);

    const std::optional<RecoveryEntry> back = RecoveryFormat::parse(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->caption, e.caption);
    EXPECT_EQ(back->fileName, e.fileName);
    EXPECT_EQ(back->format, e.format);
    EXPECT_EQ(back->text, e.text);
    EXPECT_EQ(back->textBytes, e.text.size());
    EXPECT_FALSE(back->stamp.known);
    e.stamp = {true, true, true, 18, 1700000000123456789, 42};
    EXPECT_EQ(RecoveryFormat::parse(RecoveryFormat::serialize(e))->stamp, e.stamp);

    const std::optional<RecoveryEntry> header = RecoveryFormat::parse(bytes.left(bytes.size() - 5), true);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->textBytes, e.text.size());

    QString why;
    EXPECT_FALSE(RecoveryFormat::parse(bytes.left(bytes.size() - 1), false, &why));
    EXPECT_TRUE(why.contains("not the 18"));
    EXPECT_FALSE(RecoveryFormat::parse(bytes + "x"));
    EXPECT_FALSE(RecoveryFormat::parse("<HTML>"));
    EXPECT_FALSE(RecoveryFormat::parse(bytes.left(40)));
}

TEST(RecoveryFormat, TheLastEncodingLineDecidesEvenWhenItIsUnknown)
{
    // A known charset, then one this version does not know: read as UTF-8, and written back
    // so that it reads the same again.
    const QByteArray bytes = "Tagloom recovery 1\ncaption: page.htm\nencoding: windows-1258\n"
                             "encoding: windows-0626\nline-ends: lf\ntext-bytes: 3\n\nabc";
    const std::optional<RecoveryEntry> e = RecoveryFormat::parse(bytes);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->format.encoding, FileFormat::Encoding::Utf8);
    const std::optional<RecoveryEntry> again = RecoveryFormat::parse(RecoveryFormat::serialize(*e));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->format, e->format);
}

struct Journal : ::testing::Test {
    std::unique_ptr<TestSession> t = std::make_unique<TestSession>();
    QTemporaryDir data;
    QString root;

    void SetUp() override
    {
        root = data.filePath("recovery");
        t->start();
        ASSERT_TRUE(t->s().subsystems().recoveryJournal().start(root));
    }
    RecoveryJournal& journal() { return t->s().subsystems().recoveryJournal(); }
    QString entry(int index) { return journal().entryPath(index); }
    // Typing into the active document, as the gui reports it.
    void type(const QString& text)
    {
        t->text().setSelStart(t->text().length());
        t->text().setSelText(text);
        t->s().markActiveModified();
        journal().noteChanged(*t->s().activeDocument());
    }
    // The process ends without a clean Exit: its entries stay, its lock goes.
    void crash() { t.reset(); }
};

TEST_F(Journal, UnsavedDocumentsAreKeptPrivatelyAndGoWhenSavedClosedOrOnExit)
{
    EXPECT_EQ(QFileInfo(root).permissions() & 0x7077, privateFolder());
    EXPECT_EQ(QFileInfo(journal().folder()).permissions() & 0x7077, privateFolder());
    EXPECT_TRUE(QFileInfo::exists(journal().folder() + "/lock"));

    const int a = t->newDocument("");
    type("<P>first");
    journal().update();
    ASSERT_TRUE(QFileInfo::exists(entry(a)));
    EXPECT_EQ(QFileInfo(entry(a)).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
    std::optional<RecoveryEntry> kept = RecoveryFormat::load(entry(a));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->caption, "Untitled");
    EXPECT_EQ(kept->fileName, "");
    EXPECT_EQ(QString::fromUtf8(kept->text), t->text().text());

    // Nothing new: nothing written; a change: written again.
    EXPECT_TRUE(journal().collect().empty());
    type(" more");
    journal().update();
    EXPECT_TRUE(RecoveryFormat::load(entry(a))->text.endsWith("first more"));

    // Saved: the entry goes; edited again, it comes back.
    const QString page = t->dir.filePath("page.htm");
    t->shell.chooseFile(page);
    t->run("mnuSaveas");
    EXPECT_FALSE(QFileInfo::exists(entry(a)));
    type("!");
    journal().update();
    kept = RecoveryFormat::load(entry(a));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->fileName, page);
    EXPECT_EQ(kept->caption, "   " + page);

    // Closed with "No": the entry goes.
    t->shell.answerNextMessage(Msg::No);
    t->run("mnuCloseForm");
    EXPECT_FALSE(QFileInfo::exists(entry(a)));

    // A clean Exit ("No" for the rest) takes every entry, and the end of the run the folder.
    const int b = t->newDocument("");
    type("second");
    journal().update();
    ASSERT_TRUE(QFileInfo::exists(entry(b)));
    t->shell.answerNextMessage(Msg::No);
    t->run("mnuExit");
    EXPECT_TRUE(t->shell.quit);
    EXPECT_FALSE(QFileInfo::exists(entry(b)));
    const QString folder = journal().folder();
    t.reset();
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(Journal, OnlyEntriesOfAProcessThatIsGoneAreOrphansAndEachIsTakenOnce)
{
    t->newDocument("");
    type("lost work");
    journal().update();

    // While its process runs, another journal of the same root takes nothing.
    TestSession other;
    other.start();
    RecoveryJournal& second = other.s().subsystems().recoveryJournal();
    ASSERT_TRUE(second.start(root));
    EXPECT_TRUE(second.adoptOrphans().empty());

    crash();
    const std::vector<OrphanEntry> orphans = second.adoptOrphans();
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_TRUE(orphans[0].readable);
    EXPECT_EQ(orphans[0].entry.caption, "Untitled");
    EXPECT_GT(orphans[0].entry.textBytes, 0);
    EXPECT_TRUE(orphans[0].entry.text.isEmpty()); // the list reads headers only

    // Taken by one, invisible to a third until it lets go (Later).
    TestSession third;
    third.start();
    RecoveryJournal& thirdJournal = third.s().subsystems().recoveryJournal();
    ASSERT_TRUE(thirdJournal.start(root));
    EXPECT_TRUE(thirdJournal.adoptOrphans().empty());
    second.releaseOrphans();
    ASSERT_EQ(thirdJournal.adoptOrphans().size(), 1u);
    thirdJournal.discardOrphans();
    EXPECT_TRUE(second.adoptOrphans().empty());
    EXPECT_FALSE(QFileInfo::exists(orphans[0].path));
}

// A Windows-1252 page with bare LF line ends, changed and then lost with its process, and an
// untitled document.
struct Recovery : Journal {
    QString page;
    void SetUp() override
    {
        Journal::SetUp();
        page = data.filePath(QString::fromUtf8("café.htm"));
        writeBytes(page, "<P>caf\xe9\n");
        openFile(*t, page);
        type(QString::fromUtf8("<P>more é"));
        journal().update();
        t->newDocument("");
        type("untitled work");
        journal().update();
        crash();
        t = std::make_unique<TestSession>();
        t->start();
        ASSERT_TRUE(journal().start(root));
    }
    void answerRecovery(RecoveryForm::Choice choice)
    {
        t->shell.onForm("Recoveryform", [choice](FormModel& f) {
            auto& form = static_cast<RecoveryForm&>(f);
            EXPECT_EQ(form.rows.size(), 2u);
            if (choice == RecoveryForm::Choice::RecoverAll)
                form.recoverAll();
            else if (choice == RecoveryForm::Choice::DiscardAll)
                form.discardAll();
            else
                form.later();
        });
    }
};

TEST_F(Recovery, RecoverAllBringsBackEachDocumentAsItWasAndSavesItByteExact)
{
    answerRecovery(RecoveryForm::Choice::RecoverAll);
    const QStringList recovered = runStartupRecovery(t->s());
    EXPECT_EQ(recovered, QStringList{page});
    ASSERT_EQ(t->s().openDocuments().size(), 2u);

    DocumentWindow* saved = t->s().openDocuments()[0];
    DocumentWindow* untitled = t->s().openDocuments()[1];
    EXPECT_EQ(saved->caption(), "   " + page);
    EXPECT_EQ(saved->dialogcontrol().FileName, page);
    EXPECT_EQ(saved->textbox().text(), QString::fromUtf8("<P>café\r\n<P>more é"));
    EXPECT_EQ(untitled->caption(), "Untitled");
    EXPECT_EQ(untitled->dialogcontrol().FileName, "");
    EXPECT_TRUE(untitled->textbox().text().endsWith("</HTML>\r\nuntitled work"));
    for (DocumentWindow* w : {saved, untitled})
        EXPECT_TRUE(t->s().isModified(t->s().indexOf(w)));
    EXPECT_TRUE(t->s().controls().isEnabled("mnuSave"));
    EXPECT_TRUE(t->s().controls().isEnabled("mnuEdit"));

    // The old entries went, once this process's journal held the texts.
    EXPECT_TRUE(journal().adoptOrphans().empty());
    EXPECT_TRUE(QFileInfo::exists(journal().entryPath(t->s().indexOf(saved))));

    // Saving writes what the original document would have: Windows-1252, LF line ends.
    t->s().documentActivated(*saved);
    t->run("mnuSave");
    const QByteArray written = readBytes(page);
    EXPECT_TRUE(written.startsWith("<P>caf\xe9\n<P>more \xe9")) << written.toStdString();
    EXPECT_FALSE(written.contains('\r'));
    EXPECT_FALSE(QFileInfo::exists(journal().entryPath(t->s().indexOf(saved))));
    // The untitled one goes through Save As.
    t->s().documentActivated(*untitled);
    t->shell.cancelNextDialog();
    t->run("mnuSave");
    EXPECT_EQ(t->shell.dialogRuns.back().action, CommonDialog::Action::Save);
}

TEST_F(Recovery, ARecoveredPageIsComparedWithItsFileAsItWasWhenItsWorkWasKept)
{
    // Another program wrote the page after its work was kept: Save asks before it writes
    // over that version (No writes nothing).
    writeBytes(page, "<P>theirs\n");
    answerRecovery(RecoveryForm::Choice::RecoverAll);
    runStartupRecovery(t->s());
    DocumentWindow* saved = t->s().openDocuments()[0];
    EXPECT_EQ(saved->textbox().text(), QString::fromUtf8("<P>café\r\n<P>more é"));
    t->s().documentActivated(*saved);
    t->shell.answerNextMessage(Msg::No);
    t->run("mnuSave");
    ASSERT_FALSE(t->shell.messages.empty());
    EXPECT_TRUE(t->shell.messages.back().prompt.contains("was changed by another program since you opened it"));
    EXPECT_EQ(readBytes(page), "<P>theirs\n");
}

TEST_F(Recovery, LaterKeepsTheEntriesForTheNextStartAndDiscardAllDeletesThem)
{
    answerRecovery(RecoveryForm::Choice::Later);
    EXPECT_TRUE(runStartupRecovery(t->s()).isEmpty());
    EXPECT_TRUE(t->s().openDocuments().empty());
    answerRecovery(RecoveryForm::Choice::DiscardAll);
    runStartupRecovery(t->s());
    EXPECT_EQ(t->shell.formsShown.count("Recoveryform"), 2);
    EXPECT_TRUE(t->s().openDocuments().empty());
    t->shell.formsShown.clear();
    runStartupRecovery(t->s());
    EXPECT_TRUE(t->shell.formsShown.isEmpty());
    EXPECT_EQ(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1); // this process's own
}

TEST_F(Recovery, ACommandLineFileThatWasRecoveredOpensOnceWithTheRecoveredText)
{
    answerRecovery(RecoveryForm::Choice::RecoverAll);
    const QString other = data.filePath("other.htm");
    writeBytes(other, "<P>other");
    const QStringList recovered = runStartupRecovery(t->s());
    openCommandLineFiles(t->s(), {page, other}, recovered);

    ASSERT_EQ(t->s().openDocuments().size(), 3u);
    EXPECT_EQ(t->s().openDocuments()[0]->textbox().text(), QString::fromUtf8("<P>café\r\n<P>more é"));
    EXPECT_EQ(t->s().openDocuments()[2]->textbox().text(), "<P>other");
    ASSERT_FALSE(t->shell.messages.empty());
    EXPECT_TRUE(t->shell.messages[0].prompt.startsWith(page + " was recovered"));
}

TEST_F(Recovery, ADamagedEntryIsReportedAndKept)
{
    const std::vector<OrphanEntry> orphans = journal().adoptOrphans();
    ASSERT_EQ(orphans.size(), 2u);
    QFile damaged(orphans[1].path);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    damaged.resize(damaged.size() - 3);
    damaged.close();
    journal().releaseOrphans();

    answerRecovery(RecoveryForm::Choice::RecoverAll);
    runStartupRecovery(t->s());
    EXPECT_EQ(t->s().openDocuments().size(), 1u);
    ASSERT_EQ(t->shell.messages.size(), 1u);
    EXPECT_TRUE(t->shell.messages[0].prompt.contains(orphans[1].path));
    EXPECT_TRUE(QFileInfo::exists(orphans[1].path));
    EXPECT_FALSE(QFileInfo::exists(orphans[0].path));
}

} // namespace

// Whatever a power cut or a tamperer left as the `lock` of a dead process's folder, its
// entries are offered; a folder whose lock a running process holds is not.
TEST_F(Journal, ALockNobodyHoldsIsStaleWhateverItHolds)
{
    t->newDocument("");
    type("kept");
    journal().update();
    const QString folder = journal().folder();
    const QString lock = folder + "/lock";
    EXPECT_TRUE(readBytes(lock).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + "\n"));
    crash();

    TestSession other;
    other.start();
    RecoveryJournal& second = other.s().subsystems().recoveryJournal();
    ASSERT_TRUE(second.start(root));
    const std::vector<std::pair<const char*, std::function<void()>>> locks = {
        {"empty", [&] { writeBytes(lock, ""); }},
        {"garbage", [&] { writeBytes(lock, "\xff\xfe not a lock"); }},
        {"a process long gone", [&] { writeBytes(lock, "999999999\nTagloom\nhost\n"); }},
        // A PID used again by another program: the lock is not held, so its owner is gone.
        {"a reused PID", [&] { writeBytes(lock, "1\nTagloom\nhost\n"); }},
        {"missing", [&] { QFile::remove(lock); }},
        {"a folder", [&] { QDir().mkdir(lock); }},
        {"a dangling link", [&] { QFile::link(folder + "/nowhere", lock); }},
    };
    for (const auto& [what, make] : locks) {
        QFile::remove(lock);
        QDir(lock).removeRecursively();
        make();
        EXPECT_EQ(second.adoptOrphans().size(), 1u) << what;
        second.releaseOrphans();
    }

    // Held by a live process (its own open file, as another Tagloom holds it): never taken.
    bool held = false;
    std::unique_ptr<JournalLock> live = JournalLock::take(folder);
    ASSERT_TRUE(live);
    EXPECT_FALSE(JournalLock::take(folder, &held));
    EXPECT_TRUE(held);
    EXPECT_TRUE(second.adoptOrphans().empty());
    live.reset();
    EXPECT_EQ(second.adoptOrphans().size(), 1u);
}

// A write that fails (here the folder has become a file, as a full disk fails it) is written
// by the next update once the folder works again, with no new keystroke; until then each
// update tries again.
TEST_F(Journal, AFailedWriteIsWrittenByTheNextUpdateWithoutANewChange)
{
    const int a = t->newDocument("");
    type("first");
    journal().update();
    const QString folder = journal().folder();
    ASSERT_TRUE(QDir().rename(folder, folder + ".away"));
    writeBytes(folder, "in the way");
    type(" second");
    EXPECT_FALSE(journal().flush());
    journal().update();
    QFile::remove(folder);
    ASSERT_TRUE(QDir().rename(folder + ".away", folder));
    const auto text = [&] { return RecoveryFormat::load(entry(a)).value_or(RecoveryEntry{}).text; };
    EXPECT_TRUE(text().endsWith("first"));
    journal().update();
    EXPECT_TRUE(text().endsWith("first second"));
    EXPECT_TRUE(journal().collect().empty());
}

TEST(JournalCadence, SmallPagesAreWrittenOftenLargeOnesSeldomAndRetriesBackOff)
{
    EXPECT_EQ(JournalCadence::maxDelayMs(0), 3000);
    EXPECT_EQ(JournalCadence::maxDelayMs(5 * 1024 * 1024), 3000);
    EXPECT_EQ(JournalCadence::maxDelayMs(JournalCadence::LargePageBytes), 3000);
    EXPECT_EQ(JournalCadence::maxDelayMs(JournalCadence::LargePageBytes + 1), 20000);

    JournalRetry retry;
    std::vector<int> waits;
    for (int i = 0; i < 9; ++i)
        waits.push_back(retry.failed());
    EXPECT_EQ(waits, (std::vector<int>{1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000, 60000}));
    retry.succeeded();
    EXPECT_FALSE(retry.failing());
    EXPECT_EQ(retry.failed(), 1000);
}

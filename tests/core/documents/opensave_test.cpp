// SPDX-License-Identifier: GPL-3.0-or-later
#include "filetestsupport.h"

#include "app/appcommands.h"
#include "app/controlname.h"
#include "app/settingsstore.h"
#include "documents/documentsstate.h"
#include "documents/opensave.h"
#include "interfaces/messagebox.h"
#include "app/subsystems.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The question asked before unsaved work is dropped. The page's path follows it, or nothing when
// the page has no file, so the untitled case compares with this text alone.
const QString SavePrompt = QStringLiteral("Do you want to save\r\nchanges to document\r\n");

// Slot 0 is the newest entry. The list is read from the menu captions, and some tests plant an
// entry by setting a caption.
QString recent(TestSession& t, int i)
{
    return t.s().controls().caption(arrayName("mnuLastFile", i));
}

// Starts the session in SetUp, not in the constructor, so that a derived fixture can first pass in
// an environment of its own, such as a writer that fails.
struct Files : ::testing::Test {
    TestSession t;
    Files() = default;
    explicit Files(SessionEnvironment environment) : t(std::move(environment)) {}
    void SetUp() override { t.start(); }
    QString make(const QString& name, const QByteArray& bytes = "text")
    {
        const QString path = t.dir.filePath(name);
        // The parent folders come first, because writeBytes makes none and would say nothing.
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeBytes(path, bytes);
        return path;
    }
};

TEST_F(Files, OpenShowsTheFileAndRemembersItsFolder)
{
    const QString path = make("WEB/Index.htm", "<P>x</P>");
    openFile(t, path);

    EXPECT_EQ(t.text().text(), "<P>x</P>");
    EXPECT_EQ(t.text().selStart(), 0);
    EXPECT_EQ(t.s().activeDocument()->caption(), "   " + path);
    EXPECT_EQ(t.s().activeDocument()->dialogcontrol().FileName, path);
    EXPECT_EQ(recent(t, 0), path); // case kept
    EXPECT_EQ(t.s().DocumentDirectory, t.dir.filePath("WEB"));
    EXPECT_EQ(t.s().OpenDialogDirectory, t.dir.filePath("WEB"));
    EXPECT_TRUE(t.s().controls().isEnabled("mnuSave"));
    EXPECT_TRUE(t.s().controls().isEnabled("mnuEdit"));
    EXPECT_FALSE(t.s().hasUnsavedChanges(t.s().ActiveDocument));

    // The settings the dialog had when it came up, before the scripted answer.
    const CommonDialog& d = t.shell.dialogRuns.back().before;
    EXPECT_EQ(d.Filter, "HTML(*.htm)|*.htm|Text(*.txt|*.txt");
    EXPECT_TRUE(d.CancelError);
}

TEST_F(Files, WithThePreferenceOpenStartsInTheFolderOfThePageInFront)
{
    openFile(t, make("site/a/one.htm"));
    openFile(t, make("site/b/two.htm"));
    // The first file took the empty document 0, so this puts one.htm in front while site/b stays
    // the last folder opened.
    t.s().documentActivated(*t.window(0));
    t.shell.cancelNextDialog();
    t.run("mnuOpen");
    EXPECT_EQ(t.shell.dialogRuns.back().before.InitDir, t.dir.filePath("site/b")); // the last folder opened

    t.s().DialogsInPageFolder = 1;
    // Activated again after the cancelled Open, so that one.htm is the page in front whatever the
    // cancel left active.
    t.s().documentActivated(*t.window(0));
    t.shell.cancelNextDialog();
    t.run("mnuOpen");
    EXPECT_EQ(t.shell.dialogRuns.back().before.InitDir, t.dir.filePath("site/a"));
}

// Cutting a path at its last slash would leave nothing for a file at the root, the same result as
// for a bare name without a folder. The root therefore has to come out as a slash.
TEST(Folders, AFileAtTheRootHasTheRootFolder)
{
    EXPECT_EQ(DocumentFile::folderOf("/index.htm"), "/");
    EXPECT_EQ(DocumentFile::folderOf("/web/index.htm"), "/web");
    EXPECT_EQ(DocumentFile::folderOf("index.htm"), "");
}

TEST_F(Files, OpenReusesAnEmptyDocumentAndCancelClosesThePreparedWindow)
{
    const int n = t.newDocument(""); // 95 characters of skeleton: not empty
    t.shell.cancelNextDialog();
    t.run("mnuOpen");
    // Documents count from 0, so n + 1 of them existed and the window prepared for Open makes n +
    // 2. The skeleton page was not reused, and closing the prepared window does not lower the
    // count.
    EXPECT_EQ(t.s().documentCount(), n + 2);
    EXPECT_TRUE(t.shell.windows().back()->isClosed());
    EXPECT_EQ(t.shell.windows().back()->caption(), "Untitled ");
    EXPECT_FALSE(t.window(n)->isClosed());
    EXPECT_EQ(t.window(n)->broughtToFront, 1); // the window active before Open comes back

    t.s().documentActivated(*t.window(n));
    // An empty text is what makes a page reusable; the modified flag set next does not prevent it.
    t.text().setText("");
    t.s().setModified(n, true);
    const QString path = make("a.htm");
    openFile(t, path);
    EXPECT_EQ(t.s().ActiveDocument, n); // reused, flag kept
    EXPECT_EQ(t.s().DocumentModified[n], 1);
    EXPECT_EQ(t.text().text(), "text");
}

TEST_F(Files, OpenOfAnUnreadableFileSaysWhyAndLeavesTheWindowEmpty)
{
    openFile(t, t.dir.filePath("missing.htm"));
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_TRUE(t.shell.messages[0].prompt.contains("No such file or directory"));
    EXPECT_TRUE(t.shell.messages[0].prompt.contains("missing.htm"));
    EXPECT_EQ(t.s().activeDocument()->caption(), "Untitled");
    EXPECT_FALSE(t.s().controls().isEnabled("mnuSave"));
    // The folder chosen in the dialog is remembered although the read failed, while the recent
    // list takes only files that were read.
    EXPECT_EQ(t.s().OpenDialogDirectory, QDir::cleanPath(t.dir.path()));
    EXPECT_EQ(recent(t, 0), "");
}

TEST_F(Files, TooLargeAndNonRegularFilesAreRefusedWhole)
{
    QFile big(t.dir.filePath("big.htm"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(DocumentFile::MaxBytes + 1)); // sparse: costs no disk
    big.close();
    openFile(t, big.fileName());
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_TRUE(t.shell.messages[0].prompt.contains("256 MB"));
    EXPECT_TRUE(t.shell.messages[0].prompt.contains("big.htm"));
    EXPECT_EQ(t.text().length(), 0);

    // Neither a Save after the refused Open (toolbar image 2 runs even while Save is
    // disabled) nor one after a refused recent entry replaces the file that was not read.
    t.text().setText("typed");
    // A page without a file makes Save ask for a name, and this cancels that dialog. Only a write
    // under the refused name could then change the size checked at the end.
    t.shell.cancelNextDialog();
    t.run("Thebutton(2)");
    // Choosing an entry opens whatever path its caption holds. The window then bears the name of a
    // file it never read, which is the case where a plain Save must not write.
    t.s().controls().setCaption(arrayName("mnuLastFile", 0), big.fileName());
    t.run(arrayName("mnuLastFile", 0));
    EXPECT_EQ(t.s().activeDocument()->caption(), "   " + big.fileName());
    t.text().setText("typed");
    t.shell.cancelNextDialog();
    t.run("mnuSave");
    EXPECT_EQ(QFileInfo(big.fileName()).size(), DocumentFile::MaxBytes + 1);

    const DocumentFile::ReadResult folder = DocumentFile::read(t.dir.path());
    EXPECT_FALSE(folder.ok);
    // A device without an end reports a size of 0, so a size limit alone would let it through.
    EXPECT_FALSE(DocumentFile::read("/dev/zero").ok);
}

TEST_F(Files, RecentFileListMovesToTopAndDropsTheOldest)
{
    QStringList paths;
    for (int i = 0; i < 5; ++i)
        paths << make(QStringLiteral("f%1.htm").arg(i));
    // Opened in the order f0 to f3, so f3 ends on top and f0 at the bottom.
    for (int i = 0; i < 4; ++i)
        openFile(t, paths[i]);
    EXPECT_EQ(recent(t, 0), paths[3]);
    EXPECT_EQ(recent(t, 3), paths[0]);

    openFile(t, paths[1]); // already listed: to the top, those above move down
    // f1 stood third, so only f3 and f2 move down and f0 keeps its place. Opening f4 next shifts
    // f1, f3 and f2 down and pushes f0 out.
    EXPECT_EQ(QStringList({recent(t, 0), recent(t, 1), recent(t, 2), recent(t, 3)}),
              QStringList({paths[1], paths[3], paths[2], paths[0]}));
    openFile(t, paths[4]); // a fifth: the oldest drops out
    EXPECT_EQ(QStringList({recent(t, 0), recent(t, 1), recent(t, 2), recent(t, 3)}),
              QStringList({paths[4], paths[1], paths[3], paths[2]}));

    t.run(arrayName("mnuLastFile", 2)); // choosing an entry keeps the order
    EXPECT_EQ(t.text().text(), "text");
    EXPECT_EQ(t.s().activeDocument()->caption(), "   " + paths[3]);
    EXPECT_EQ(recent(t, 0), paths[4]);
    EXPECT_EQ(recent(t, 2), paths[3]);
}

TEST_F(Files, RecentEntryOfAMissingFileGivesItsEmptyDocumentAndSaysWhy)
{
    t.s().controls().setCaption(arrayName("mnuLastFile", 0), t.dir.filePath("gone.htm"));
    t.run(arrayName("mnuLastFile", 0));
    // Unlike a failed File > Open, which leaves the window untitled, a failed recent entry keeps
    // the path as the page's name and switches Save on.
    EXPECT_EQ(t.s().activeDocument()->caption(), "   " + t.dir.filePath("gone.htm"));
    EXPECT_TRUE(t.s().controls().isEnabled("mnuSave"));
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_TRUE(t.shell.messages[0].prompt.contains("No such file or directory"));

    t.run(arrayName("mnuLastFile", 3)); // an empty entry: three blanks, nothing to report
    EXPECT_EQ(t.s().activeDocument()->caption(), "   ");
    EXPECT_EQ(t.shell.messages.size(), 1u);
}

TEST_F(Files, CommandLineFileThatDoesNotExistYet)
{
    // The bare name is resolved against the working folder, so the page stores a full path.
    QDir::setCurrent(t.dir.path());
    openFromCommandLine(t.s(), "draft.htm");
    EXPECT_EQ(t.s().activeDocument()->dialogcontrol().FileName, t.dir.filePath("draft.htm"));
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_TRUE(t.shell.messages[0].prompt.contains("does not exist yet"));
    t.text().setText("new page");
    t.run("mnuSave");
    // A text without a final line end gets a CR LF when saved.
    EXPECT_EQ(readBytes(t.dir.filePath("draft.htm")), "new page\r\n");
}

TEST_F(Files, ANameWhoseBytesAreNotUtf8IsNeitherNewNorSavedUnderTheDecodedName)
{
    // "lat\xe9n.htm" in Latin-1, as the system hands it over decoded.
    const QString decoded = t.dir.filePath(QStringLiteral("lat\uFFFDn.htm"));
    // Decoding turned the byte E9 into U+FFFD, which can't be turned back, so a Save under this
    // name would make a second file beside the real one. Both ways in must leave the page without
    // a name.
    for (bool commandLine : {true, false}) {
        t.shell.messages.clear();
        if (commandLine)
            openFromCommandLine(t.s(), decoded);
        else
            openDroppedFile(t.s(), decoded);
        ASSERT_EQ(t.shell.messages.size(), 1u);
        EXPECT_TRUE(t.shell.messages[0].prompt.contains("not UTF-8")) << t.shell.messages[0].prompt.toStdString();
        EXPECT_EQ(t.s().activeDocument()->dialogcontrol().FileName, "");
        t.text().setText("new page");
        t.shell.cancelNextDialog(); // Save asks for a name
        t.run("mnuSave");
        // The dialog runs add up over both rounds, unlike the messages, so one dialog per round
        // gives 1, then 2. It shows that Save asked for a name.
        EXPECT_EQ(t.shell.dialogRuns.size(), commandLine ? 1u : 2u);
        EXPECT_FALSE(QFile::exists(decoded));
    }
}

// The name given in the Save As dialog and the one that must exist on disk afterwards, both inside
// the session's folder.
struct NameCase {
    const char* typed;
    const char* written;
};
class SaveAsName : public ::testing::TestWithParam<NameCase> {};

TEST_P(SaveAsName, HtmIsAddedUnlessTheNameEndsInIt)
{
    TestSession t;
    t.start();
    t.newDocument("T");
    t.shell.chooseFile(t.dir.filePath(GetParam().typed));
    t.run("mnuSaveas");
    const QString written = t.dir.filePath(GetParam().written);
    EXPECT_TRUE(QFile::exists(written));
    EXPECT_EQ(readBytes(written).size(), 95 + 1); // the skeleton as it shows
    EXPECT_EQ(t.s().activeDocument()->caption(), "   " + written);
    EXPECT_EQ(t.s().controls().caption(arrayName("mnuLastFile", 0)), written);
    EXPECT_EQ(t.s().DocumentDirectory, QDir::cleanPath(t.dir.path()));
    EXPECT_TRUE(t.s().controls().isEnabled("mnuSave"));
}

// Both htm and html count as the ending, in upper or lower case, and such names stay as typed. Any
// other ending is kept and extended: notes.txt becomes notes.txt.htm.
INSTANTIATE_TEST_SUITE_P(Names, SaveAsName,
                         ::testing::Values(NameCase{"page", "page.htm"}, NameCase{"page.html", "page.html"}, NameCase{"Index.HTML", "Index.HTML"},
                                           NameCase{"PAGE.HTM", "PAGE.HTM"}, NameCase{"notes.txt", "notes.txt.htm"}));

TEST_F(Files, SaveAsOntoAnExistingFileDeclinedWritesNothing)
{
    const QString path = make("old.htm", "keep me");
    const int n = t.newDocument("T");
    // A caption no save would produce, so the check after the declined question shows that it was
    // left alone.
    t.s().activeDocument()->setCaption("   previous");
    t.shell.chooseFile(path);
    t.shell.answerNextMessage(Msg::Cancel);
    EXPECT_EQ(SaveDocumentAs(t.s(), {n, false}), "error");
    EXPECT_EQ(readBytes(path), "keep me");
    EXPECT_EQ(t.shell.messages[0].prompt, "File already exists.  OK to over-write existing file?");
    EXPECT_EQ(t.shell.messages[0].title, "Please Note");
    EXPECT_EQ(t.shell.messages[0].style, Msg::OkCancel + Msg::Exclamation);
    EXPECT_EQ(t.s().activeDocument()->dialogcontrol().FileName, "");
    EXPECT_EQ(t.s().activeDocument()->caption(), "   previous");

    // The same file again, now with OK: an empty result means success, and the old content gives
    // way to the skeleton.
    t.shell.chooseFile(path);
    t.shell.answerNextMessage(Msg::Ok);
    EXPECT_EQ(SaveDocumentAs(t.s(), {n, false}), "");
    EXPECT_TRUE(readBytes(path).startsWith("<HTML>"));
}

TEST_F(Files, SaveAsOverwriteDeclinedKeepsThePagesOwnFile)
{
    const QString mine = make("mine.htm", "mine");
    const QString other = make("other.htm", "other");
    openFile(t, mine);
    t.text().setText("<P>changed");
    t.shell.chooseFile(other);
    t.shell.answerNextMessage(Msg::Cancel);
    EXPECT_EQ(SaveDocumentAs(t.s(), {t.s().ActiveDocument, false}), "error");
    // The declined name must not stick to the page. The plain Save below writes to the page's own
    // file without asking, and with the wrong name it would replace other.htm.
    EXPECT_EQ(t.s().activeDocument()->dialogcontrol().FileName, mine);
    t.run("mnuSave");
    EXPECT_TRUE(readBytes(mine).startsWith("<P>changed"));
    EXPECT_EQ(readBytes(other), "other");
}

TEST_F(Files, SaveAsCancelledIsSilentAndSaveWithoutNameGoesToSaveAs)
{
    t.newDocument("T");
    t.shell.cancelNextDialog();
    t.run("Thebutton(2)"); // the toolbar's Save works while Save is disabled
    ASSERT_EQ(t.shell.dialogRuns.size(), 1u);
    EXPECT_EQ(t.shell.dialogRuns[0].action, CommonDialog::Action::Save);
    EXPECT_EQ(t.shell.dialogRuns[0].before.Filter, "HTML(*.htm)|*.htm");
    EXPECT_TRUE(t.shell.messages.empty());
    t.shell.cancelNextDialog();
    // An empty result is therefore no proof that a file was written. Closing a window has to tell
    // the two apart, since a cancelled Save As must keep it open.
    EXPECT_EQ(SaveDocument(t.s(), {t.s().ActiveDocument, false}), ""); // handed over: empty all the same
}

TEST_F(Files, SaveAsFailuresTellTheUserWhy)
{
    const int n = t.newDocument("T");
    t.shell.chooseFile(t.dir.filePath("no/such/folder/page.htm"));
    EXPECT_EQ(SaveDocumentAs(t.s(), {n, false}), "error");
    EXPECT_TRUE(t.shell.messages.back().prompt.contains("No such file or directory"));
    // A failed write leaves the chosen name on the page, whereas a name that proves to be a
    // folder, below, is cleared.
    EXPECT_EQ(t.s().activeDocument()->dialogcontrol().FileName, t.dir.filePath("no/such/folder/page.htm"));

    // A folder named like a page counts as existing, so the overwrite question comes first and the
    // refusal only after OK.
    QDir().mkpath(t.dir.filePath("folder.htm"));
    t.shell.chooseFile(t.dir.filePath("folder.htm"));
    t.shell.answerNextMessage(Msg::Ok); // something is there
    EXPECT_EQ(SaveDocumentAs(t.s(), {n, false}), "error");
    EXPECT_EQ(t.shell.messages.back().prompt,
              t.dir.filePath("folder.htm") + " is not a valid file name.  Please enter correct file name.");
    EXPECT_EQ(t.shell.messages.back().style, Msg::OkOnly);
    EXPECT_EQ(t.s().activeDocument()->dialogcontrol().FileName, "");
}

// A disk that fills up after the first megabyte.
DocumentFile::ChunkWriter fullDisk()
{
    // The count sits behind a shared pointer so that copies of the writer count together. The
    // first call writes and returns an empty string, meaning success; each later call reports the
    // full disk.
    auto calls = std::make_shared<int>(0);
    return [calls](QIODevice& file, const char* data, qint64 size) {
        if ((*calls)++ > 0)
            return QStringLiteral("No space left on device");
        return file.write(data, size) == size ? QString() : file.errorString();
    };
}

// The writer goes in with the environment, before SetUp starts the session, so it serves every
// save of the test.
struct FullDisk : Files {
    FullDisk() : Files({.writer = fullDisk()}) {}
};

TEST_F(FullDisk, AFailedSaveLeavesTheOldFileIntact)
{
    // Three megabytes need more than one call of the writer. The failure thus comes after part of
    // the new text is out, and a save straight into page.htm would already have destroyed the old
    // content.
    const QByteArray old(3 << 20, 'o');
    const QString path = make("page.htm", old);
    openFile(t, path);
    t.text().setText(QString(3 << 20, QLatin1Char('n')));
    t.s().setModified(t.s().ActiveDocument, true);

    EXPECT_EQ(SaveDocument(t.s(), {t.s().ActiveDocument, false}), "error");
    EXPECT_EQ(readBytes(path), old);
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_TRUE(t.shell.messages[0].prompt.contains("No space left on device"));
    EXPECT_EQ(t.shell.messages[0].style, Msg::OkOnly);
    EXPECT_EQ(t.s().DocumentModified[t.s().ActiveDocument], 1);
    EXPECT_TRUE(t.s().hasUnsavedChanges(t.s().ActiveDocument));
    // Counts every name containing page.htm, so a leftover temporary file named after the page
    // would make it 2.
    EXPECT_EQ(QDir(t.dir.path()).entryList(QDir::Files).filter("page.htm").size(), 1); // no temporary left
}

TEST_F(Files, SaveIntoAReadOnlyFolderKeepsTheFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root";
    const QString path = make("ro/page.htm", "old");
    openFile(t, path);
    // Takes away the right to create files in the folder, while page.htm itself stays writable.
    QFile::setPermissions(t.dir.filePath("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(SaveDocument(t.s(), {t.s().ActiveDocument, false}), "error");
    // Given back before the checks, so that the session's folder can be emptied whatever they
    // find.
    QFile::setPermissions(t.dir.filePath("ro"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(readBytes(path), "old");
    EXPECT_TRUE(t.shell.messages.back().prompt.contains("Permission denied"));
}

TEST_F(Files, SaveWhileTheFramesDesignerIsInFrontFailsAndKeepsTheFile)
{
    const QString path = make("page.htm", "old");
    openFile(t, path);
    // With the designer in front, Save must give one message and leave the page's file on disk as
    // it was.
    t.shell.frameDesignerActive = true;
    t.run("mnuSave");
    EXPECT_EQ(readBytes(path), "old");
    EXPECT_EQ(t.shell.messages.size(), 1u);
}

TEST_F(Files, SaveKeepsThePermissionsOfTheFile)
{
    const QString path = make("page.htm", "old");
    // An execute bit on a page is unusual, so a file created anew with default permissions would
    // not match by chance.
    const auto perms =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup;
    QFile::setPermissions(path, perms);
    openFile(t, path);
    t.run("mnuSave");
    // The mask keeps the owner, group and other digits. It drops 0x0700, Qt's bits for the current
    // user, which permissions() may report too and perms does not name.
    EXPECT_EQ(QFileInfo(path).permissions() & 0x7077, perms);
    EXPECT_EQ(readBytes(path), "old\r\n");
}

// ---- save questions ------------------------------------------------------------------

TEST_F(Files, ClosePromptOfAnUntitledModifiedDocument)
{
    const int n = t.newDocument("a title of more than fifteen"); // flag 1
    // Answers are scripted in the order they are needed: Yes for the question, then a cancel for
    // the Save As dialog it leads to.
    t.shell.answerNextMessage(Msg::Yes);
    t.shell.cancelNextDialog();
    EXPECT_FALSE(t.window(n)->requestClose()); // Save As cancelled: the window stays
    EXPECT_EQ(t.shell.messages[0].prompt, SavePrompt);
    EXPECT_EQ(t.shell.messages[0].style, Msg::YesNoCancel + Msg::Question);
    EXPECT_EQ(t.shell.messages[0].title, t.s().ApplicationTitle);

    t.shell.answerNextMessage(Msg::Cancel);
    EXPECT_FALSE(t.window(n)->requestClose());
    // No lets the window go without saving, where Cancel just kept it open.
    t.shell.answerNextMessage(Msg::No);
    EXPECT_TRUE(t.window(n)->requestClose());
}

TEST_F(Files, ClosePromptAsksAboutEditsThatSetNoFlag)
{
    const QString path = make("page.htm", "old");
    openFile(t, path);
    const int n = t.s().ActiveDocument;
    EXPECT_TRUE(t.window(n)->requestClose()); // as read: closes unasked
    EXPECT_TRUE(t.shell.messages.empty());
    openFile(t, path);
    const int m = t.s().ActiveDocument;
    // The question has to come from comparing the text, since the flag alone would let this edit
    // vanish unasked.
    t.text().setSelText("pasted "); // as Paste does: text changed, flag still 0
    ASSERT_EQ(t.s().DocumentModified[m], 0);
    t.shell.answerNextMessage(Msg::Yes);
    EXPECT_TRUE(t.window(m)->requestClose());
    EXPECT_EQ(t.shell.messages.back().prompt, SavePrompt + path);
    EXPECT_EQ(readBytes(path), "pasted old\r\n");
}

TEST_F(Files, ExitAsksAboutTheActiveAndThenEveryOtherModifiedDocument)
{
    const QString a = make("a.htm", "A");
    const QString b = make("b.htm", "B");
    openFile(t, a);
    const int first = t.s().ActiveDocument;
    // Makes the text 1A without setting the flag, while b below gets the flag without a change of
    // text. Exit must ask about both kinds.
    t.text().setSelText("1");
    openFile(t, b);
    t.s().markActiveModified();
    t.shell.answerNextMessage(Msg::No);     // the active one, b
    t.shell.answerNextMessage(Msg::Cancel); // then a: Exit stops
    t.run("mnuExit");
    EXPECT_FALSE(t.shell.quit);
    ASSERT_EQ(t.shell.messages.size(), 2u);
    EXPECT_EQ(t.shell.messages[0].prompt, SavePrompt + b);
    EXPECT_EQ(t.shell.messages[1].prompt, SavePrompt + a);
    // The page asked about is brought to the front, so the user sees which one is meant.
    EXPECT_EQ(t.window(first)->broughtToFront, 1);

    // The stopped Exit settled nothing: b is asked about again, although it was answered No
    // before. Without that, this No would go to a and its edit would not be saved.
    t.shell.answerNextMessage(Msg::No);
    t.shell.answerNextMessage(Msg::Yes);
    t.run("mnuExit");
    EXPECT_TRUE(t.shell.quit);
    EXPECT_EQ(readBytes(a), "1A\r\n");
    EXPECT_EQ(readBytes(b), "B");
}

TEST_F(Files, ExitWithNothingUnsavedEndsAtOnceAndAFailedSaveKeepsTheProgramRunning)
{
    // A short title leaves the flag off, and a skeleton as created does not count as unsaved work.
    t.newDocument("T");
    t.run("mnuExit");
    EXPECT_TRUE(t.shell.quit);
    EXPECT_TRUE(t.shell.messages.empty());

    // The shell only records the wish to quit and the session goes on, so the mark is cleared by
    // hand for the second half.
    t.shell.quit = false;
    t.s().markActiveModified();
    t.shell.answerNextMessage(Msg::Yes);
    t.shell.cancelNextDialog(); // Save As cancelled: the work would be lost, so Exit stops
    t.run("mnuExit");
    EXPECT_FALSE(t.shell.quit);
}

TEST_F(Files, ClosingTheMainWindowCancelledKeepsEverythingAndStoresNoList)
{
    const QString a = make("a.htm", "A");
    openFile(t, a);
    t.s().markActiveModified();
    t.shell.answerNextMessage(Msg::Cancel);
    EXPECT_FALSE(runMainWindowClose(t.s()));
    EXPECT_FALSE(t.window(t.s().ActiveDocument)->isClosed());
    // The fallback value comes back, which shows that the cancelled close stored no entry at all.
    EXPECT_EQ(t.settings->read("LastFile", "File1", "unset"), "unset");

    t.shell.answerNextMessage(Msg::No);
    EXPECT_TRUE(runMainWindowClose(t.s()));
    // The recent list is stored only once the close goes through, and declining to save the page
    // does not keep it out of the list.
    EXPECT_EQ(t.settings->read("LastFile", "File1"), a);
}

} // namespace

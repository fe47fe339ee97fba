// SPDX-License-Identifier: GPL-3.0-or-later
#include "filetestsupport.h"

#include "documents/documentsstate.h"
#include "documents/recoveryjournal.h"
#include "interfaces/messagebox.h"
#include "app/subsystems.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <gtest/gtest.h>

#include <functional>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens and saves files that the system or the program refuses, and checks that the message names
// the path and the reason while the text in the window survives. BadOpen runs one test body over a
// table of cases; BadSave and InPlace are fixtures whose saves meet folder modes, a tiny tmpfs or
// a replaced writer. Tests that rest on file modes ask permissionsBind first and act inside an
// AsOrdinaryUser scope, since root passes the mode checks. OddFiles is the counterpart: strange
// bytes that must open and save without a message.
constexpr uid_t Nobody = 65534;

// Permissions do not bind root: as root, the test acts as "nobody" meanwhile.
struct AsOrdinaryUser {
    bool switched = false;
    AsOrdinaryUser()
    {
        if (::geteuid() != 0)
            return;
        // The group changes first, because after seteuid the process no longer has the privilege
        // to change it. Only the effective ids change, so the real user id stays root and the
        // destructor can switch back.
        switched = ::setegid(Nobody) == 0 && ::seteuid(Nobody) == 0;
        ::prctl(PR_SET_DUMPABLE, 1); // the sanitizers still read /proc/self
    }
    ~AsOrdinaryUser()
    {
        if (switched) {
            // The user id comes back first, so that the group change runs with root's privileges
            // again.
            [[maybe_unused]] int a = ::seteuid(0);
            [[maybe_unused]] int b = ::setegid(0);
        }
    }
};

bool permissionsBind()
{
    // For root this is a trial switch: the temporary is destroyed at the end of the expression, so
    // the caller is root again on return. An ordinary user gets true without any switch.
    return ::geteuid() != 0 || AsOrdinaryUser().switched;
}

QString firstPrompt(const TestSession& t)
{
    return t.shell.messages.empty() ? QString() : t.shell.messages.front().prompt;
}

QStringList leftovers(const QString& folder, const QString& name)
{
    // For "page.htm" the patterns are "page.htm.*" and ".page.htm*". The file itself matches
    // neither, and QDir::Hidden is needed for the names that start with a dot.
    return QDir(folder).entryList({name + ".*", "." + name + "*"}, QDir::Files | QDir::Hidden);
}

struct OpenCase {
    const char* name;
    // Makes what is at path; returns false when the case cannot be set up here (skipped).
    std::function<bool(const QString& path)> make;
    const char* reason; // in the message, after the file's name
};

struct BadOpen : ::testing::TestWithParam<OpenCase> {
    TestSession t{{.maxOpenBytes = 64}};
};

TEST_P(BadOpen, SaysWhichFileAndWhyAndChangesNothing)
{
    t.start();
    QDir(t.dir.path()).mkdir("in");
    ::chmod(QFile::encodeName(t.dir.path()).constData(), 0755);
    // The path lies below the temporary directory, whose mode was set to 0755 above so that the
    // user switched to can reach it.
    const QString path = t.dir.filePath("in/page.htm");
    if (!GetParam().make(path))
        GTEST_SKIP() << "cannot be set up here";
    // isFile follows links, so links are ruled out separately: the one to /proc/self/status would
    // pass as a file, and its content can differ between two reads.
    const bool plainFile = QFileInfo(path).isFile() && !QFileInfo(path).isSymLink();
    const QByteArray before = plainFile ? readBytes(path) : QByteArray();
    // Unsaved text in the first window, which the failed open must neither replace nor mark as
    // saved.
    t.s().activeText()->setText("kept");
    t.s().setModified(0, true);
    {
        // The scope holds just the open, so the checks below run under the original identity.
        AsOrdinaryUser user;
        openFile(t, path);
    }
    ASSERT_EQ(t.shell.messages.size(), 1u);
    const QString prompt = firstPrompt(t);
    EXPECT_TRUE(prompt.contains(path)) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains(GetParam().reason)) << prompt.toStdString();
    // Document 0 is the window filled above; the active document is by now another one, prepared
    // for the file that failed.
    EXPECT_EQ(t.s().openDocument(0)->textbox().text(), "kept");
    EXPECT_TRUE(t.s().isModified(0));
    // The window prepared for the file stays empty and has no name to save over it.
    DocumentWindow* prepared = t.s().activeDocument();
    EXPECT_EQ(prepared->textbox().text(), "");
    EXPECT_NE(prepared->dialogcontrol().FileName, path);
    if (plainFile) {
        EXPECT_EQ(readBytes(path), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadOpen,
    ::testing::Values(
        OpenCase{"Missing", [](const QString&) { return true; }, "No such file or directory"},
        OpenCase{"Folder", [](const QString& p) { return QDir().mkdir(p); }, "It is a folder"},
        OpenCase{"Unreadable",
                 [](const QString& p) {
                     writeBytes(p, "<P>secret");
                     // The mode goes to 0 after the bytes are written. Where permissions do not
                     // bind, the file would simply open, so the case reports false and is skipped.
                     return ::chmod(QFile::encodeName(p).constData(), 0) == 0 && permissionsBind();
                 },
                 "Permission denied"},
        // A pipe is refused without being opened, so nothing waits for a writer.
        OpenCase{"Fifo", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
                 "not a regular file"},
        OpenCase{"SymlinkLoop",
                 [](const QString& p) { return QFile::link(p + ".other", p) && QFile::link(p, p + ".other"); },
                 "symbolic links"},
        OpenCase{"OverTheLimit",
                 [](const QString& p) {
                     // One byte more than the 64 that BadOpen sets as maxOpenBytes.
                     writeBytes(p, QByteArray(65, 'x'));
                     return true;
                 },
                 "Tagloom opens files of up to"},
        // Measured at 0 bytes, read longer: the file grew while it was read.
        OpenCase{"GrowsWhileRead", [](const QString& p) { return QFile::link("/proc/self/status", p); },
                 "longer than"}),
    [](const ::testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

// Odd but readable files open as they are and come back byte for byte.
TEST(OddFiles, BinaryEmptyAndInvalidUtf8OpenAndSaveByteExact)
{
    // The first array gives its length of 16 because it contains NUL bytes; without it the text
    // would end after "GIF89a". In the third, \xe9 before a space and \xc3 before \x28 are lead
    // bytes without a continuation byte.
    const QByteArray cases[] = {
        QByteArray("GIF89a\0\0\x01\xff\r\n\0end", 16),
        QByteArray(),
        QByteArray("<P>caf\xe9 \xc3\x28 \xff\xfe"),
    };
    for (const QByteArray& bytes : cases) {
        TestSession t;
        t.start();
        const QString path = t.dir.filePath("odd.htm");
        writeBytes(path, bytes);
        openFile(t, path);
        EXPECT_TRUE(t.shell.messages.empty()) << firstPrompt(t).toStdString();
        t.run("mnuSave");
        const QByteArray saved = readBytes(path);
        EXPECT_TRUE(saved.startsWith(bytes)) << bytes.toHex().toStdString();
        // Saving may append a final line end, at most the two bytes of CR LF. For the empty file
        // this is the check that counts, as every array starts with an empty one.
        EXPECT_LE(saved.size() - bytes.size(), 2);
        EXPECT_TRUE(t.shell.messages.empty());
    }
}

struct BadSave : ::testing::Test {
    TestSession t;
    QString folder;
    BadSave() = default;
    // Lets a derived fixture pass its own environment, as InPlace does with its writer.
    explicit BadSave(SessionEnvironment environment) : t(std::move(environment)) {}
    void SetUp() override
    {
        t.start();
        ::chmod(QFile::encodeName(t.dir.path()).constData(), 0755);
        folder = t.dir.filePath("site");
        QDir().mkdir(folder);
    }
    // A document with unsaved text, saved under path by Save As (answering OK to overwrite).
    void saveAs(const QString& path, const QString& text)
    {
        t.s().activeText()->setText(text);
        t.s().setModified(t.s().ActiveDocument, true);
        // The file choice and the answer are set up before the command runs. The answer is queued
        // only for an existing target, where the overwrite question is expected.
        t.shell.chooseFile(path);
        if (QFileInfo::exists(path))
            t.shell.answerNextMessage(Msg::Ok);
        t.run("mnuSaveas");
    }
    void expectKept(const QString& path, const QString& reason, const QString& text)
    {
        ASSERT_FALSE(t.shell.messages.empty());
        // The last message, not the first: a save onto an existing file may have asked about
        // overwriting before it failed.
        const QString prompt = t.shell.messages.back().prompt;
        EXPECT_TRUE(prompt.contains(path)) << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(reason)) << prompt.toStdString();
        EXPECT_EQ(t.text().text(), text);
        EXPECT_TRUE(t.s().hasUnsavedChanges(t.s().ActiveDocument));
    }
};

TEST_F(BadSave, IntoAReadOnlyFolder)
{
    ::chmod(QFile::encodeName(folder).constData(), 0555);
    // Mode 0555 lets a user enter the folder but not create a file in it; root could, and the save
    // would succeed.
    if (!permissionsBind())
        GTEST_SKIP() << "permissions do not bind here";
    const QString path = folder + "/new.htm";
    {
        AsOrdinaryUser user;
        saveAs(path, "<P>new");
    }
    expectKept(path, "Permission denied", "<P>new");
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(BadSave, OntoAFullFilesystemKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    if (::geteuid() != 0 ||
        ::mount("tagloom-test", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k,mode=0755") != 0)
        GTEST_SKIP() << "a small tmpfs needs root";
    const QString path = folder + "/page.htm";
    // Written after the mount, so the old page lies on the small filesystem and not hidden beneath
    // it.
    writeBytes(path, "<P>old page");
    // 200 * 1024 is 204800 characters of one byte each, over three times the 64k the filesystem
    // holds.
    saveAs(path, QString(200 * 1024, QLatin1Char('x')));
    // A failed ASSERT in expectKept leaves only that helper, so the unmount at the end is still
    // reached.
    expectKept(path, "No space left on device", QString(200 * 1024, QLatin1Char('x')));
    EXPECT_EQ(readBytes(path), "<P>old page");
    EXPECT_EQ(leftovers(folder, "page.htm"), QStringList{});
    ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
}

TEST_F(BadSave, WhoseTargetBecameAFolder)
{
    const QString path = folder + "/page.htm";
    writeBytes(path, "<P>page");
    openFile(t, path);
    t.text().setSelText("<H1>changed</H1>");
    // The swap comes after the open, so the document already carries the path when a folder takes
    // its place.
    QFile::remove(path);
    QDir().mkdir(path);
    t.run("mnuSave");
    expectKept(path, "directory", "<H1>changed</H1><P>page");
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// A file that may be written in a folder that may not: the journal holds the text, then the
// file is written in place.
struct InPlace : BadSave {
    // A separate directory for the journal, since the page's own folder is made read-only.
    QTemporaryDir data;
    QString path;
    // The saved bytes go out through the fixture: none once the disk is full; otherwise each
    // chunk notes the text the journal held for the page as it went out ("" for none).
    bool diskFull = false;
    QString journaledText;
    InPlace()
        : BadSave({.writer = [this](QIODevice& file, const char* bytes, qint64 size) {
              // A non-empty string reports failure and an empty one success. This returns before
              // any byte is written.
              if (diskFull)
                  return QStringLiteral("No space left on device");
              // Read from disk during the write, because the entry is gone once the save has
              // succeeded.
              const std::optional<RecoveryEntry> e =
                  RecoveryFormat::load(t.s().subsystems().recoveryJournal().entryPath(t.s().ActiveDocument));
              journaledText = e ? e->text : QString();
              return file.write(bytes, size) == size ? QString() : file.errorString();
          }})
    {
    }
    void SetUp() override
    {
        BadSave::SetUp();
        path = folder + "/page.htm";
        // The page must exist before its folder becomes 0555, or an ordinary user could not create
        // it. Its own mode 0666 then still allows writing in place.
        writeBytes(path, "<P>old");
        ::chmod(QFile::encodeName(path).constData(), 0666);
        ::chmod(QFile::encodeName(folder).constData(), 0555);
        ::chmod(QFile::encodeName(data.path()).constData(), 0777);
    }
};

TEST_F(InPlace, SavesAfterTheJournalHoldsTheText)
{
    if (!permissionsBind())
        GTEST_SKIP() << "permissions do not bind here";
    // Lasts to the end of the test, so the journal's files are created by the same user who saves.
    AsOrdinaryUser user;
    RecoveryJournal& journal = t.s().subsystems().recoveryJournal();
    ASSERT_TRUE(journal.start(data.filePath("recovery")));
    openFile(t, path);
    t.text().setSelText("<H1>new</H1>");
    t.run("mnuSave");
    EXPECT_TRUE(t.shell.messages.empty()) << firstPrompt(t).toStdString();
    EXPECT_EQ(journaledText, "<H1>new</H1><P>old");
    // Compared by its start, as the page has no final line end and the save may add one.
    EXPECT_TRUE(readBytes(path).startsWith("<H1>new</H1><P>old"));
    EXPECT_FALSE(t.s().hasUnsavedChanges(t.s().ActiveDocument));
    EXPECT_FALSE(QFileInfo::exists(journal.entryPath(t.s().ActiveDocument)));
}

TEST_F(InPlace, AFailedWriteSaysTheTextIsStillInTheWindowAndTheJournal)
{
    if (!permissionsBind())
        GTEST_SKIP() << "permissions do not bind here";
    AsOrdinaryUser user;
    RecoveryJournal& journal = t.s().subsystems().recoveryJournal();
    ASSERT_TRUE(journal.start(data.filePath("recovery")));
    openFile(t, path);
    t.text().setSelText("<H1>new</H1>");
    // Set after the page is open and edited, so the save is what fails.
    diskFull = true;
    t.run("mnuSave");
    expectKept(path, "No space left on device", "<H1>new</H1><P>old");
    const QString prompt = t.shell.messages.back().prompt;
    EXPECT_TRUE(prompt.contains("written in place")) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains("still in the window and in the recovery journal")) << prompt.toStdString();
    // Unlike after a successful save, the entry must still be there and hold the edited text.
    const std::optional<RecoveryEntry> e = RecoveryFormat::load(journal.entryPath(t.s().ActiveDocument));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->text, "<H1>new</H1><P>old");
}

} // namespace

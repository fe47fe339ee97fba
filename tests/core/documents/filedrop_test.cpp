// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testsession.h"

#include "app/controlname.h"
#include "documents/filedrop.h"
#include "interfaces/editbuffer.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Checks what happens to files dropped on the program, in two steps: droppedFilesToOpen picks the
// paths worth opening from a list of URLs, and openDroppedFiles opens the paths in a session. The
// later tests hold a drop against the recent-file entry, running both on one path in two sessions
// and comparing the messages. This helper creates the files they need; a failed ASSERT in it ends
// the helper, not the calling test.
void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(FileDrop, OnlyLocalFilesThatAreNoFoldersOpen)
{
    QTemporaryDir dir;
    write(dir.filePath("a.htm"), "<P>a</P>");
    QDir(dir.path()).mkdir("site");
    const QList<QUrl> urls = {QUrl::fromLocalFile(dir.filePath("a.htm")), QUrl::fromLocalFile(dir.filePath("site")),
                              QUrl("https://example.org/page.htm"), QUrl("ftp://host/b.htm"),
                              QUrl::fromLocalFile(dir.filePath("gone.htm"))};
    // Two of the five URLs remain, in their order. The missing gone.htm is kept, so that opening
    // it can report the error; the folder and the remote addresses drop out.
    EXPECT_EQ(droppedFilesToOpen(urls), (QStringList{dir.filePath("a.htm"), dir.filePath("gone.htm")}));
    EXPECT_TRUE(
        droppedFilesToOpen({QUrl::fromLocalFile(dir.filePath("site")), QUrl("mailto:x@example.org")}).isEmpty());
}

TEST(FileDrop, EachFileOpensInAWindowOfItsOwnAsARecentEntryOpensIt)
{
    TestSession t;
    t.start();
    write(t.dir.filePath("one.htm"), "<P>one</P>\r\n");
    write(t.dir.filePath("two.txt"), "two\r\n");
    openDroppedFiles(t.s(), {t.dir.filePath("one.htm"), t.dir.filePath("two.txt")});
    // The first goes into the empty cell the table starts with, the next into a new one.
    ASSERT_NE(t.s().openDocument(0), nullptr);
    ASSERT_NE(t.s().openDocument(1), nullptr);
    EXPECT_EQ(t.s().openDocument(0)->textbox().text(), "<P>one</P>\r\n");
    EXPECT_EQ(t.s().openDocument(1)->textbox().text(), "two\r\n");
    EXPECT_EQ(t.s().openDocument(1)->caption(), "   " + t.dir.filePath("two.txt"));
    // The file dropped last ends up active.
    EXPECT_EQ(t.s().ActiveDocument, 1);
    EXPECT_TRUE(t.s().controls().isEnabled("mnuSave"));
    EXPECT_TRUE(t.shell.messages.empty());
    // A drop is no Open: the recent-file list stays as it was.
    EXPECT_EQ(t.s().controls().caption(arrayName("mnuLastFile", 0)), "");
}

// The same file opened through a recent-file entry and through a drop: the same one message.
void expectTheSameMessage(const std::function<void(const QString& path)>& prepare)
{
    TestSession viaEntry;
    TestSession viaDrop;
    viaEntry.start();
    viaDrop.start();
    // Both sessions use this one path, because prompts that name the file could not be equal
    // otherwise.
    const QString path = viaEntry.dir.filePath("page.htm");
    prepare(path);
    // The entry's caption is set by hand to the path, and running the entry then opens that file.
    viaEntry.s().controls().setCaption(arrayName("mnuLastFile", 0), path);
    viaEntry.run(arrayName("mnuLastFile", 0));
    openDroppedFiles(viaDrop.s(), {path});
    // The counts are asserted before the first messages are indexed.
    ASSERT_EQ(viaDrop.shell.messages.size(), 1u);
    ASSERT_EQ(viaEntry.shell.messages.size(), 1u);
    EXPECT_EQ(viaDrop.shell.messages[0].prompt, viaEntry.shell.messages[0].prompt);
    EXPECT_EQ(viaDrop.shell.messages[0].style, viaEntry.shell.messages[0].style);
}

TEST(FileDrop, AMissingFileSaysWhatTheRecentEntrySays)
{
    // Nothing is prepared, so the path stays missing.
    expectTheSameMessage([](const QString&) {});
}

TEST(FileDrop, AnUnreadableFileSaysWhatTheRecentEntrySays)
{
    QTemporaryDir probe;
    write(probe.filePath("x"), "x");
    QFile::setPermissions(probe.filePath("x"), QFileDevice::Permissions());
    // A file without any permissions that still opens means the user is not bound by them, as root
    // is not; neither way of opening would then fail.
    if (QFile(probe.filePath("x")).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running as a user who reads every file";
    expectTheSameMessage([](const QString& path) {
        write(path, "x");
        QFile::setPermissions(path, QFileDevice::Permissions());
    });
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/atomicsave.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A failed open ends put alone, since ASSERT_TRUE only returns from the function it stands in: the
// calling test records the failure and runs on. The destructor of f flushes and closes the file,
// so its bytes are on disk when put returns.
void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The marker keeps a file that cannot be opened apart from an empty one, which gives "".
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The chain stops at the first step that fails, so a short write is never committed.
bool save(const QString& path, const QByteArray& bytes)
{
    AtomicSave file(path);
    return file.begin() && file.write(bytes) == bytes.size() && file.commit();
}

TEST(AtomicSave, KeepsTheFilesModeAndWritesThroughALink)
{
    QTemporaryDir dir;
    const QString page = dir.filePath("page.htm");
    put(page, "old");
    // With the common umask of 022 a newly made file would get 0644, so finding 0640 after the
    // save shows that the mode was carried over.
    ASSERT_EQ(::chmod(QFile::encodeName(page).constData(), 0640), 0);
    const QString link = dir.filePath("link.htm");
    ASSERT_TRUE(QFile::link(page, link));

    ASSERT_TRUE(save(link, "new"));
    // A save that replaced the path it was given would leave a plain file here and the old text in
    // page.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(bytesOf(page), "new");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(page).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(AtomicSave, TheNextSaveRemovesWhatAKilledSaveLeftButNotASaveInProgress)
{
    QTemporaryDir dir;
    const QString page = dir.filePath("page.htm");
    put(page, "old");
    const QString dead = dir.filePath(".page.htm.tagloom-abc123");
    put(dead, "half");
    const QString usersOwn = dir.filePath("page.htm.backup");
    put(usersOwn, "mine");

    AtomicSave running(page);
    ASSERT_TRUE(running.begin());
    // One is the dead file made above, the other belongs to the running save. The user's
    // page.htm.backup is not counted.
    ASSERT_EQ(AtomicSave::leftovers(page).size(), 2);

    // This second save of the same page begins and commits while the first is still open.
    ASSERT_TRUE(save(page, "new"));
    EXPECT_FALSE(QFileInfo::exists(dead));
    EXPECT_EQ(bytesOf(usersOwn), "mine");
    EXPECT_EQ(AtomicSave::leftovers(page).size(), 1); // the running save's own

    running.cancel();
    EXPECT_TRUE(AtomicSave::leftovers(page).isEmpty());
    EXPECT_EQ(bytesOf(page), "new");
}

TEST(AtomicSave, AFailedOpenSaysWhy)
{
    AtomicSave file(QStringLiteral("/nonexistent-folder/page.htm"));
    EXPECT_FALSE(file.begin());
    EXPECT_EQ(file.errorText(), "No such file or directory");
}

} // namespace

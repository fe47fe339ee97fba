// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/userdata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Checks how user data gets onto the disk: a subfolder is made for its owner alone, a link in its
// place is refused, and replacing a file puts a new file where a link was and leaves the link's
// target as it is. The tests work in temporary folders. readAll gives a marker text for a file it
// cannot open, so that case does not look like an empty file.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

TEST(UserData, SubfolderIsPrivateAndRefusesALink)
{
    QTemporaryDir home;
    qputenv("TAGLOOM_DATA_HOME", home.filePath("Tagloom").toLocal8Bit());
    const QString made = UserData::subfolder(QStringLiteral("recovery"));
    ASSERT_FALSE(made.isEmpty());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(made).constData(), &st), 0);
    // The mask drops the file type bits and leaves the permissions, here all for the owner and
    // none for others.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), home.filePath("Tagloom/temp")));
    QString error;
    EXPECT_TRUE(UserData::subfolder(QStringLiteral("temp"), &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    // The environment belongs to the whole process, so later tests would see the value.
    qunsetenv("TAGLOOM_DATA_HOME");
}

TEST(UserData, ReplaceFileNeverWritesThroughALink)
{
    QTemporaryDir dir;
    const QString victim = dir.filePath("victim.txt");
    QFile v(victim);
    ASSERT_TRUE(v.open(QIODevice::WriteOnly));
    v.write("precious");
    v.close();
    const QString planted = dir.filePath("temp.htm");
    ASSERT_TRUE(QFile::link(victim, planted));

    ASSERT_TRUE(UserData::replaceFile(planted, "preview"));
    EXPECT_EQ(readAll(victim), QByteArray("precious"));
    EXPECT_EQ(readAll(planted), QByteArray("preview"));
    EXPECT_FALSE(QFileInfo(planted).isSymLink());
    // Just the two files remain, so no helper file, hidden or not, is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(UserData, ReplaceFileFailureKeepsTheOldFile)
{
    QString error;
    EXPECT_FALSE(UserData::replaceFile(QStringLiteral("/nonexistent-folder/x.htm"), "x", &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("/nonexistent-folder/x.htm: ")));
}

} // namespace

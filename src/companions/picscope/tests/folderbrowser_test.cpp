// SPDX-License-Identifier: GPL-3.0-or-later
#include "folderbrowser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "qstringprint.h"

#include <gtest/gtest.h>

namespace {

// Checks the folder walk and the small text and zoom helpers without opening a window. The walk
// test fills a temporary directory with empty files, since names and order are all it needs, and
// moves one browser through it, so most checks depend on the position the steps before them left.
// The helper tests compare results for fixed inputs.
void touch(const QTemporaryDir& dir, const QString& name)
{
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(FolderBrowser, ListsPicturesInCountingOrderAndWalksRound)
{
    QTemporaryDir dir;
    // img2.png and img2.PNG must be two files, so the expected list of seven needs a
    // case-sensitive file system.
    for (const char* n : {"img10.gif", "img2.png", "IMG1.JPG", "b.bmp", "notes.txt", "a.svg", "c.webp", "img2.PNG"})
        touch(dir, n);
    QDir(dir.path()).mkdir("folder.png");
    const QStringList suffixes{"gif", "jpg", "png", "bmp", "svg", "webp"};
    // Runs of digits compare as numbers, which puts img2 before img10, and IMG1.JPG sorts among
    // the lower-case names. The text file and the directory named folder.png are left out.
    EXPECT_EQ(picturesInFolder(dir.path(), suffixes),
              (QStringList{"a.svg", "b.bmp", "c.webp", "IMG1.JPG", "img2.PNG", "img2.png", "img10.gif"}));

    FolderBrowser b(suffixes);
    b.openFile(dir.filePath("img2.png"));
    EXPECT_EQ(b.index(), 5);
    b.step(1);
    EXPECT_EQ(b.currentPath(), dir.filePath("img10.gif"));
    b.step(1);
    EXPECT_EQ(b.currentPath(), dir.filePath("a.svg")); // round to the first
    b.step(-1);
    EXPECT_EQ(b.currentPath(), dir.filePath("img10.gif"));
    b.first();
    EXPECT_EQ(b.index(), 0);
    b.last();
    EXPECT_EQ(b.index(), 6);

    // Reload keeps the current picture where it now stands.
    b.step(-2);
    // Two steps back from 6 gave 4, img2.PNG. With a.svg gone that picture stands at 3, so the
    // path is compared and not the index.
    ASSERT_TRUE(QFile::remove(dir.filePath("a.svg")));
    b.reload();
    EXPECT_EQ(b.currentPath(), dir.filePath("img2.PNG"));

    // A file opened by name shows even with an ending the list leaves out.
    b.openFile(dir.filePath("notes.txt"));
    EXPECT_EQ(b.currentPath(), dir.filePath("notes.txt"));

    QTemporaryDir empty;
    EXPECT_FALSE(b.openFolder(empty.path()));
    EXPECT_EQ(b.currentPath(), QString());
    b.step(1); // nothing to walk; no crash
    EXPECT_EQ(b.index(), -1);
}

TEST(FolderBrowser, TagSizeAndZoom)
{
    EXPECT_EQ(imgTag("logo.gif", QSize(88, 31)), "<IMG SRC=\"logo.gif\" WIDTH=88 HEIGHT=31>");
    EXPECT_EQ(imgTag("a\"b&c.png", QSize(1, 2)), "<IMG SRC=\"a&quot;b&amp;c.png\" WIDTH=1 HEIGHT=2>");
    EXPECT_EQ(sizeText(QSize(640, 480), 512), "640 x 480 pixels, 512 bytes");
    // 12345 / 1024 is 12.06, shown as 12.1; the 512 bytes above get no kB part.
    EXPECT_EQ(sizeText(QSize(640, 480), 12345), "640 x 480 pixels, 12,345 bytes (12.1 kB)");

    EXPECT_DOUBLE_EQ(fitZoom(QSize(100, 50), QSize(800, 600)), 1.0);
    // The tighter side decides: 800 / 1600 is 0.5 although the height would fit at 1.
    EXPECT_DOUBLE_EQ(fitZoom(QSize(1600, 600), QSize(800, 600)), 0.5);
    EXPECT_DOUBLE_EQ(fitZoom(QSize(800, 1200), QSize(800, 600)), 0.5);
    EXPECT_DOUBLE_EQ(stepZoom(1.0, 1), 1.5);
    EXPECT_DOUBLE_EQ(stepZoom(1.0, -1), 2.0 / 3);
    // A zoom between two steps goes to the next step, not by a factor; the ends 16 and 0.05 hold.
    EXPECT_DOUBLE_EQ(stepZoom(0.7, 1), 1.0);
    EXPECT_DOUBLE_EQ(stepZoom(16, 1), 16);
    EXPECT_DOUBLE_EQ(stepZoom(0.05, -1), 0.05);
}

TEST(FolderBrowser, ViewableFormatsIncludeTheBasics)
{
    const QStringList s = viewableSuffixes();
    for (const char* basic : {"gif", "jpg", "png", "bmp"})
        EXPECT_TRUE(s.contains(basic)) << basic;
}

} // namespace

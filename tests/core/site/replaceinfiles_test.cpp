// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitefixture.h"

#include "site/replaceinfiles.h"
#include "site/sitetext.h"
#include "site/textmatcher.h"

#include "app/memoryeditbuffer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The change Replace in Files would make of every hit of pattern in a file, as found now.
FileChange changeOf(const QString& path, const QString& pattern, const QString& with, bool regex = false,
                    const CharsetGuesser* guesser = nullptr)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    FileChange c;
    c.path = path;
    // Taken over the raw bytes the hits belong to. A file whose content is different by the time
    // of writing must be refused, which NamesFailingFilesAndDoesTheOthers checks.
    c.digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
    // Hits are found in the decoded text, so replaceInFiles has to be given the same guesser;
    // otherwise it could read the bytes as other characters.
    c.hits = hitsInText(SiteText(guesser).decode(bytes).text, TextMatcher({pattern, true, false, regex}, with), 1000);
    return c;
}

struct ReplaceInFiles : ::testing::Test {
    SiteFixture site;
    // Each test gets its own empty folder, removed with the fixture, so no test can undo another's
    // run.
    QTemporaryDir undo;
};

TEST_F(ReplaceInFiles, KeepsEveryByteButTheReplacedText)
{
    struct Case {
        const char* name;
        QByteArray before;
        QByteArray after;
    };
    // The rows differ in what a rewrite could easily change: line ends, also mixed ones, a missing
    // last line end, a byte order mark, and bytes that are not UTF-8. In the last row e9 opens a
    // three-byte sequence that the CR breaks off.
    const Case cases[] = {
        {"lf.htm", "<b>old</b>\n<i>old</i>\n", "<b>new</b>\n<i>new</i>\n"},
        {"crlf.htm", "<b>old</b>\r\n<i>old</i>", "<b>new</b>\r\n<i>new</i>"},
        {"mixed.htm", "old\r\nold\nold", "new\r\nnew\nnew"},
        {"bom.htm", "\xef\xbb\xbfold \xc3\xa9\n", "\xef\xbb\xbfnew \xc3\xa9\n"},
        {"ansi.htm", "old \xe9\x81\r\n", "new \xe9\x81\r\n"},
    };
    QList<FileChange> changes;
    for (const Case& c : cases) {
        site.write(c.name, c.before);
        changes << changeOf(site.path(c.name), "old", "new");
    }
    // All five files go through in one call, so that one undo brings them all back.
    const ReplaceOutcome out = replaceInFiles(changes, undo.path(), nullptr);
    EXPECT_TRUE(out.failed.isEmpty());
    for (const Case& c : cases)
        EXPECT_EQ(site.read(c.name), c.after) << c.name;

    const UndoOutcome back = undoReplaceInFiles(undo.path());
    EXPECT_EQ(back.restored.size(), 5);
    for (const Case& c : cases)
        EXPECT_EQ(site.read(c.name), c.before) << c.name;
    // An undo uses up what was kept; it cannot be run twice.
    EXPECT_FALSE(canUndoReplaceInFiles(undo.path()));
}

// A page the detector reads as Windows-1251 is replaced in the text Open shows and written
// back in that encoding; a replacement that encoding cannot hold leaves the file alone.
TEST_F(ReplaceInFiles, WritesAnUndeclaredPageBackInTheEncodingItWasReadIn)
{
    const CyrillicGuesser guesser;
    site.write("ru.htm", russianPage);
    site.write("other.htm", russianPage);
    const QString world = QStringLiteral("\u043c\u0438\u0440");
    const FileChange light = changeOf(site.path("ru.htm"), world, QStringLiteral("\u0441\u0432\u0435\u0442"), false, &guesser);
    // The search text does occur in the page, so this change fails only for its replacement:
    // Windows-1251 has no e with an acute accent.
    const FileChange accent = changeOf(site.path("other.htm"), world, QStringLiteral("caf\u00e9"), false, &guesser);
    ASSERT_EQ(light.hits.size(), 1);
    const ReplaceOutcome out = replaceInFiles({light, accent}, undo.path(), &guesser);
    EXPECT_EQ(out.written, QStringList{site.path("ru.htm")});
    // The four Cyrillic letters of the replacement come out as one byte each, F1 E2 E5 F2, and not
    // as UTF-8.
    EXPECT_EQ(site.read("ru.htm"), "<p>\xCF\xF0\xE8\xE2\xE5\xF2, \xF1\xE2\xE5\xF2</p>\r\n");
    ASSERT_EQ(out.failed.size(), 1);
    EXPECT_TRUE(out.failed[0].reason.contains("1251")) << out.failed[0].reason.toStdString();
    EXPECT_EQ(site.read("other.htm"), russianPage);
}

TEST_F(ReplaceInFiles, RegularExpressionGroupsFillTheReplacement)
{
    site.write("a.htm", "<B>x</B> <B>y</B>");
    // Each hit fills the reference from its own match: x for the first, y for the second.
    replaceInFiles({changeOf(site.path("a.htm"), "<B>(\\w)</B>", "<strong>\\1</strong>", true)}, undo.path(), nullptr);
    EXPECT_EQ(site.read("a.htm"), "<strong>x</strong> <strong>y</strong>");
}

TEST_F(ReplaceInFiles, NamesFailingFilesAndDoesTheOthers)
{
    site.write("changed.htm", "old");
    site.write("readonly.htm", "old");
    site.write("gone.htm", "old");
    site.write("ansi.htm", "old \xe9");
    site.write("fine.htm", "old");
    // The changes are collected while the files are still as written; the lines below then alter
    // three of them. The fourth failure is ansi.htm: e9 alone is not UTF-8, and the encoding it is
    // read in cannot hold the Chinese character.
    QList<FileChange> changes = {changeOf(site.path("changed.htm"), "old", "new"),
                                 changeOf(site.path("readonly.htm"), "old", "new"),
                                 changeOf(site.path("gone.htm"), "old", "new"),
                                 changeOf(site.path("ansi.htm"), "old", QStringLiteral("\u4e2d")),
                                 changeOf(site.path("fine.htm"), "old", "new")};
    // The new content still contains the search text, so a match alone must not be enough to
    // write.
    site.write("changed.htm", "old, edited while the changes were shown");
    QFile::setPermissions(site.path("readonly.htm"), QFile::ReadOwner);
    QFile::remove(site.path("gone.htm"));

    const ReplaceOutcome out = replaceInFiles(changes, undo.path(), nullptr);
    EXPECT_EQ(out.written, QStringList{site.path("fine.htm")});
    QStringList failed;
    for (const FileFailure& f : out.failed) {
        failed << QFileInfo(f.path).fileName();
        EXPECT_FALSE(f.reason.isEmpty());
    }
    // The failures come in the order of the changes, and the file after them is still done.
    EXPECT_EQ(failed, (QStringList{"changed.htm", "readonly.htm", "gone.htm", "ansi.htm"}));
    EXPECT_EQ(site.read("changed.htm"), "old, edited while the changes were shown");
    EXPECT_EQ(site.read("readonly.htm"), "old");
    EXPECT_EQ(site.read("ansi.htm"), "old \xe9");
    EXPECT_EQ(site.read("fine.htm"), "new");
}

TEST_F(ReplaceInFiles, UndoLeavesFilesChangedSinceAndNamesThem)
{
    site.write("a.htm", "old");
    site.write("b.htm", "old");
    replaceInFiles({changeOf(site.path("a.htm"), "old", "new"), changeOf(site.path("b.htm"), "old", "new")},
                   undo.path(), nullptr);
    // An undo would lose this edit, so it must skip the file and name it; a.htm is restored all
    // the same.
    site.write("b.htm", "new, then edited");
    const UndoOutcome back = undoReplaceInFiles(undo.path());
    EXPECT_EQ(back.restored, QStringList{site.path("a.htm")});
    ASSERT_EQ(back.failed.size(), 1);
    EXPECT_EQ(back.failed[0].path, site.path("b.htm"));
    EXPECT_EQ(site.read("a.htm"), "old");
    EXPECT_EQ(site.read("b.htm"), "new, then edited");
}

TEST_F(ReplaceInFiles, WithoutAnUndoFolderNothingIsWrittenOrRemoved)
{
    site.write("a.htm", "old");
    const QString was = QDir::currentPath();
    QDir::setCurrent(site.dir.path()); // clearing "" must not reach the working folder
    const ReplaceOutcome out = replaceInFiles({changeOf(site.path("a.htm"), "old", "new")}, QString(), nullptr);
    // Put back before the checks: the working folder belongs to the whole process, and ASSERT_EQ
    // may leave the test early.
    QDir::setCurrent(was);
    EXPECT_TRUE(out.written.isEmpty());
    ASSERT_EQ(out.failed.size(), 1);
    EXPECT_EQ(site.read("a.htm"), "old");
}

TEST(ReplaceInBuffer, OneEditAndOnlyWhileTheTextIsAsSearched)
{
    MemoryEditBuffer box;
    box.setText(QStringLiteral("a old b old c"));
    const QList<TextHit> hits = hitsInText(box.text(), TextMatcher({"old", true, false, false}, "new"), 100);
    // The second argument is the text the hits were found in. Their positions, 2 and 8, mean
    // nothing in a different text, so the box is left alone and false comes back.
    EXPECT_FALSE(replaceInBuffer(box, QStringLiteral("something else"), hits));
    EXPECT_EQ(box.text(), QStringLiteral("a old b old c"));
    ASSERT_TRUE(replaceInBuffer(box, QStringLiteral("a old b old c"), hits));
    EXPECT_EQ(box.text(), QStringLiteral("a new b new c"));
    // A single undo reverts both replacements.
    box.undo();
    EXPECT_EQ(box.text(), QStringLiteral("a old b old c"));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitefixture.h"

#include "site/sitefiles.h"
#include "site/sitesearch.h"

#include "documents/documentfile.h"

#include <QMutex>
#include <QWaitCondition>
#include <gtest/gtest.h>

namespace {

// Runs a search to its end, gathering what the workers send (direct connections: no event loop).
struct Gathered {
    QList<FileHits> files;
    SiteSearchSummary summary;
};

// Blocks the calling thread until the finished handler sets done, then hands back what was
// gathered. The search must emit finished in every outcome, a refused pattern and a cancel
// included, or this call never returns.
Gathered runSearch(const SiteSearchRequest& request, bool cancelAtFirstBatch = false)
{
    SiteSearch search;
    Gathered g;
    // Guards g and done, which the handlers write on the emitting thread while the calling thread
    // waits.
    QMutex mutex;
    QWaitCondition ended;
    bool done = false;
    QObject::connect(&search, &SiteSearch::found, &search, [&](const QList<FileHits>& files) {
        QMutexLocker lock(&mutex);
        g.files += files;
        // Runs on the thread that delivers the batch, with the mutex held. If more batches arrive
        // after the first, cancel() is simply called again.
        if (cancelAtFirstBatch)
            search.cancel();
    }, Qt::DirectConnection);
    // The summary is stored before done is set, both under the lock, so the waiting thread can't
    // see done without the full summary.
    QObject::connect(&search, &SiteSearch::finished, &search, [&](const SiteSearchSummary& s) {
        QMutexLocker lock(&mutex);
        g.summary = s;
        done = true;
        ended.wakeAll();
    }, Qt::DirectConnection);
    search.start(request);
    QMutexLocker lock(&mutex);
    // The loop covers a search that finished before the wait began, where done is already true,
    // and wake-ups without a signal. The wait releases the mutex while it sleeps, or the handlers
    // could never take it.
    while (!done)
        ended.wait(&mutex);
    return g;
}

// Sets only the folder and the pattern; the other fields keep their defaults until a test changes
// them.
SiteSearchRequest request(const SiteFixture& site, const QString& pattern)
{
    SiteSearchRequest r;
    r.folder = site.dir.path();
    r.options.pattern = pattern;
    return r;
}

TEST(FilePatterns, MatchNamesWithoutCaseAndHtmTakesHtml)
{
    const FilePatterns p(FilePatterns::defaultPatterns());
    for (const char* yes : {"a.htm", "A.HTML", "s.css", "x.js"})
        EXPECT_TRUE(p.matches(QString::fromLatin1(yes))) << yes;
    // Near misses: "a.htmx" shows that htm doesn't take just any longer ending, "js" has no dot,
    // and in "a.css.bak" the known extension isn't the last one.
    for (const char* no : {"a.htmx", "a.gif", "js", "a.css.bak"})
        EXPECT_FALSE(p.matches(QString::fromLatin1(no))) << no;
}

TEST(SiteFiles, LeavesOutHiddenFilesAndFolders)
{
    SiteFixture site;
    site.write("a.htm", "x");
    site.write(".hidden.htm", "x");
    site.write(".git/b.htm", "x");
    site.write("sub/c.htm", "x");
    // The file b.htm has no dot in front of its own name and is left out because of its folder.
    // The comparison also fixes the order and the full paths.
    const QStringList files = siteFiles(site.dir.path());
    EXPECT_EQ(files, (QStringList{site.path("a.htm"), site.path("sub/c.htm")}));
}

struct ModeCase {
    const char* name;
    FindOptions options;
    QList<int> columns; // of the hits on the line "Tag tag TAG tagged ta.g"
};

class FindModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(FindModes, FindTheHitsOfTheirMode)
{
    SiteFixture site;
    site.write("p.htm", "first\r\nTag tag TAG tagged ta.g\r\n");
    SiteSearchRequest r = request(site, {});
    // Replaces the options as a whole, so the empty pattern given to request() is never searched
    // for.
    r.options = GetParam().options;
    const Gathered g = runSearch(r);
    ASSERT_EQ(g.files.size(), 1);
    QList<int> columns;
    for (const TextHit& h : g.files[0].hits) {
        EXPECT_EQ(h.line, 2);
        EXPECT_EQ(h.lineText, QStringLiteral("Tag tag TAG tagged ta.g"));
        columns << h.column;
    }
    EXPECT_EQ(columns, GetParam().columns);
}

// Columns count from 1: the words start at 1, 5, 9, 13 and 20. The flags after the pattern are
// match case, whole word and regular expression. In the regex case "tagged" drops out, since no
// word boundary follows its first g, while the optional dot lets "ta.g" in at 20.
INSTANTIATE_TEST_SUITE_P(
    Modes, FindModes,
    ::testing::Values(ModeCase{"plain", {"tag", false, false, false}, {1, 5, 9, 13}},
                      ModeCase{"matchCase", {"tag", true, false, false}, {5, 13}},
                      ModeCase{"wholeWord", {"tag", false, true, false}, {1, 5, 9}},
                      ModeCase{"caseAndWord", {"TAG", true, true, false}, {9}},
                      ModeCase{"regex", {"ta\\.?g\\b", false, false, true}, {1, 5, 9, 20}},
                      ModeCase{"dotIsLiteralInPlain", {"ta.g", false, false, false}, {20}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SiteSearch, ReadsEachFileInItsEncodingAndSkipsBinaryFiles)
{
    SiteFixture site;
    site.write("utf8.htm", "<p>caf\xc3\xa9</p>\n");
    // A lone E9 byte before "<" is not valid UTF-8, so this page can match only if it is read in a
    // single-byte encoding.
    site.write("ansi.htm", "<p>caf\xe9</p>\r\n");
    // The length is given because the array would otherwise end at the first NUL, leaving just
    // "GIF89a" with nothing binary in it and no word to find.
    site.write("pic.htm", QByteArray("GIF89a\0\0caf\xc3\xa9", 14));
    site.write("skip.txt", "caf\xc3\xa9");
    SiteSearchRequest r = request(site, QStringLiteral("caf\u00e9"));
    const Gathered g = runSearch(r);
    ASSERT_EQ(g.files.size(), 2);
    // ansi.htm is expected first although it was written second, so the order of the results
    // matters here.
    EXPECT_EQ(g.files[0].path, site.path("ansi.htm"));
    EXPECT_EQ(g.files[0].format.encoding, FileFormat::Encoding::Windows1252);
    EXPECT_EQ(g.files[1].path, site.path("utf8.htm"));
    // "<p>" takes columns 1 to 3 and "caf" starts at 4.
    EXPECT_EQ(g.files[1].hits[0].column, 4);
    EXPECT_EQ(g.summary.binary, 1);
    // pic.htm counts as binary and not as a searched file, and skip.txt appears in neither count.
    EXPECT_EQ(g.summary.files, 2);
    EXPECT_EQ(g.summary.filesWithHits, 2);
    EXPECT_EQ(g.summary.hits, 2);
}

TEST(SiteSearch, ReadsAnUndeclaredPageAsOpenShowsIt)
{
    SiteFixture site;
    site.write("ru.htm", russianPage);
    const CyrillicGuesser guesser;
    const DocumentFile::ReadResult open = DocumentFile::read(site.path("ru.htm"), DocumentFile::MaxBytes, &guesser);
    ASSERT_TRUE(open.ok);
    const QString word = QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442");
    // Makes sure the page as opened holds the word, so that a miss further down can only come from
    // the search.
    ASSERT_TRUE(open.content().text.contains(word));

    SiteSearchRequest r = request(site, word);
    // A plain pointer to a local of this test: it has to live until the search ends, which
    // runSearch() waits for.
    r.guesser = &guesser;
    const Gathered g = runSearch(r);
    ASSERT_EQ(g.files.size(), 1);
    ASSERT_EQ(g.files[0].hits.size(), 1);
    EXPECT_EQ(g.files[0].hits[0].column, 4);
    // The page is a single line, so the hit's line plus its line end must equal the whole opened
    // text.
    EXPECT_EQ(g.files[0].hits[0].lineText + QStringLiteral("\r\n"), open.content().text);
    EXPECT_EQ(g.files[0].format, open.format);

    // Without the detector the bytes read as Windows-1252, where the word is not.
    r.guesser = nullptr;
    EXPECT_TRUE(runSearch(r).files.isEmpty());
}

TEST(SiteSearch, SearchesAnOpenWindowAsItHoldsTheText)
{
    SiteFixture site;
    site.write("a.htm", "old text");
    SiteSearchRequest r = request(site, QStringLiteral("new"));
    // The key is the file's full path. The file on disk lacks "new", so a hit can come only from
    // this text.
    r.openTexts.insert(site.path("a.htm"), QStringLiteral("new text"));
    const Gathered g = runSearch(r);
    ASSERT_EQ(g.files.size(), 1);
    EXPECT_TRUE(g.files[0].fromWindow);
}

TEST(SiteSearch, RefusesABadPatternAndStopsWhenCancelled)
{
    SiteFixture site;
    // An opening parenthesis without its partner is an error only as a regular expression, hence
    // the flag set next. The error is expected in the summary.
    SiteSearchRequest bad = request(site, QStringLiteral("(unclosed"));
    bad.options.regularExpression = true;
    EXPECT_FALSE(runSearch(bad).summary.error.isEmpty());

    for (int i = 0; i < 200; ++i)
        site.write(QStringLiteral("p%1.htm").arg(i, 3, 10, QLatin1Char('0')), "hit");
    SiteSearchRequest r = request(site, QStringLiteral("hit"));
    // With a single worker and a cancel from inside the first delivery, a search that obeys has to
    // end before all 200 files are gathered.
    r.threads = 1;
    const Gathered g = runSearch(r, true);
    EXPECT_TRUE(g.summary.cancelled);
    EXPECT_LT(g.files.size(), 200);
}

TEST(SiteSearch, ResultsStopAtTheHitLimit)
{
    SiteFixture site;
    // One line with 1000 possible hits, so the limit of 10 must cut within a single file, which is
    // still reported.
    site.write("a.htm", QByteArray(1000, 'x'));
    SiteSearchRequest r = request(site, QStringLiteral("x"));
    r.maxHits = 10;
    const Gathered g = runSearch(r);
    ASSERT_EQ(g.files.size(), 1);
    EXPECT_EQ(g.files[0].hits.size(), 10);
}

} // namespace

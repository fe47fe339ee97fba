// SPDX-License-Identifier: GPL-3.0-or-later
// The link checks on a small site folder: files that exist, that exist only with other case,
// that are missing; anchors; external links, which are listed and never fetched.

#include "checking/pagechecker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the link checks of PageChecker on page texts written inside the tests, against real files
// in a temporary folder. SetUp makes that folder's files before a test body starts. check() then
// pairs a text with the path it is supposed to have and passes no validator, so the problems that
// come back are those the checker finds by itself. The tests compare their codes, places and
// messages with expected ones.
struct Site : ::testing::Test {
    QTemporaryDir dir;
    QString page;

    void SetUp() override
    {
        // logo.gif and Photo.JPG are later linked with other case. The page's folder is sub, so
        // links to files outside it need "../", while other.htm is reached by its bare name.
        for (const char* file : {"images/logo.gif", "Photo.JPG", "sub/other.htm", "style.css", "form.cgi"}) {
            const QString path = dir.filePath(QString::fromLatin1(file));
            // Opening a file for writing does not create its folder, so images and sub must be
            // made first.
            QDir().mkpath(QFileInfo(path).path());
            QFile f(path);
            // A fatal failure in SetUp keeps the test body from running, so no test works on a
            // half-made folder.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // The page itself is never written: its text comes from the test, and the path only says
        // where relative links start.
        page = dir.filePath("sub/page.htm");
    }
    CheckResult check(const QByteArray& html, const QString& path) { return PageChecker::check({html, path}, nullptr); }
};

TEST_F(Site, EachLinkKindGetsItsProblemAtItsValue)
{
    // Links that work stand between the broken ones and must give no problem, and neither may the
    // two images inside the comment and the script. other.htm is an empty file, so "other.htm#x"
    // passing shows that an anchor in another file is not looked up.
    const QByteArray html = "<BODY BACKGROUND=\"../photo.jpg\">\n"
                            "<IMG SRC=\"../images/logo.gif\"><img src='../Images/Logo.gif'>\n"
                            "<a href=\"other.htm#x\">ok</a><a href=\"../missing.htm\">m</a>\n"
                            "<link rel=stylesheet href=../style.css?v=2><form action=\"../form.cgi\"></form>\n"
                            "<A NAME=\"top\"></A><p id=Intro><a href=\"#top\">t</a><a href=\"#intro\">i</a>"
                            "<a href=\"#nowhere\">n</a><a href=\"#\">page top</a>\n"
                            "<a href=\"http://example.com/x\">e</a><img src=\"//cdn.example.com/a.png\">"
                            "<a href=\"mailto:a@example.com\">@</a><a href=\"javascript:void(0)\">j</a>\n"
                            "<img src=\"C:\\pics\\a.gif\"><img src=\"pics\\a.gif\">\n"
                            "<!-- <img src=\"commented.gif\"> --><script>var s = '<img src=\"x.gif\">';</script>\n";
    const CheckResult r = check(html, page);
    const struct {
        int line, column;
        Problem::Kind kind;
        const char* code;
        const char* message;
    } expected[] = {
        {1, 19, Problem::Kind::Error, "LINK_FILE_CASE",
         "BACKGROUND \"../photo.jpg\": no such file; \"../Photo.JPG\" exists with other case (web servers on Linux "
         "tell them apart)"},
        {2, 41, Problem::Kind::Error, "LINK_FILE_CASE",
         "src \"../Images/Logo.gif\": no such file; \"../images/logo.gif\" exists with other case (web servers on "
         "Linux tell them apart)"},
        {3, 38, Problem::Kind::Error, "LINK_MISSING_FILE", "href \"../missing.htm\": no such file"},
        {5, 60, Problem::Kind::Warning, "LINK_MISSING_ANCHOR",
         "href \"#intro\": no anchor (NAME or ID) \"intro\" in this page; \"Intro\" differs in case"},
        {5, 82, Problem::Kind::Warning, "LINK_MISSING_ANCHOR",
         "href \"#nowhere\": no anchor (NAME or ID) \"nowhere\" in this page"},
        {6, 10, Problem::Kind::Hint, "LINK_EXTERNAL", "href \"http://example.com/x\": external link, not checked"},
        {6, 47, Problem::Kind::Hint, "LINK_EXTERNAL", "src \"//cdn.example.com/a.png\": external link, not checked"},
        {7, 11, Problem::Kind::Error, "LINK_WINDOWS_PATH",
         "src \"C:\\pics\\a.gif\": a path on a Windows drive, which no web server serves"},
        {7, 36, Problem::Kind::Error, "LINK_BACKSLASH",
         "src \"pics\\a.gif\": links separate folders with \"/\", not \"\\\""},
    };
    // The loop indexes both lists with i, so a different size has to end the test here.
    ASSERT_EQ(r.problems.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Problem& p = r.problems[i];
        EXPECT_EQ(p.line, expected[i].line) << i;
        EXPECT_EQ(p.column, expected[i].column) << i;
        EXPECT_EQ(p.kind, expected[i].kind) << i;
        EXPECT_EQ(p.code, QLatin1String(expected[i].code)) << i;
        EXPECT_EQ(p.message, QString::fromLatin1(expected[i].message)) << i;
    }
    // The mark covers the value, not its quotes.
    EXPECT_EQ(html.mid(r.problems[2].byteStart, r.problems[2].byteLength), "../missing.htm");
}

TEST_F(Site, AnUnsavedPageChecksAnchorsOnlyAndBaseHrefStopsFileChecks)
{
    const QByteArray html = "<img src=\"nothere.gif\"><a href=\"#gone\">x</a>";
    // An empty path gives no folder to look in, so the image goes unreported; the anchor needs
    // nothing but the page's own text.
    const CheckResult unsaved = check(html, {});
    ASSERT_EQ(unsaved.problems.size(), 1u);
    EXPECT_EQ(unsaved.problems[0].code, QLatin1String("LINK_MISSING_ANCHOR"));

    // With a base address relative links no longer lead into the site folder. "#gone" is still
    // looked up in the page.
    const CheckResult based = check("<base href=\"http://example.com/\">" + html, page);
    ASSERT_EQ(based.problems.size(), 1u);
    EXPECT_EQ(based.problems[0].code, QLatin1String("LINK_MISSING_ANCHOR"));
}

TEST_F(Site, EscapedAndQueriedNamesResolveToTheirFiles)
{
    QFile f(dir.filePath("sub/a b.htm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Both links lead to "a b.htm": the first after its query and anchor are cut off and %20 is
    // read as a blank, the second through "./" and a plain blank.
    const CheckResult r = check("<a href=\"a%20b.htm?x=1&amp;y=2#top\">x</a><a href=\"./a b.htm\">y</a>", page);
    // The streamed message is evaluated only when the expectation fails, so problems[0] is not
    // touched while the list is empty.
    EXPECT_TRUE(r.problems.empty()) << r.problems[0].message.toStdString();
}

} // namespace

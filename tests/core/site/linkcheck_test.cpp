// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitefixture.h"

#include "site/linkcheck.h"

#include "checking/linkchecker.h"
#include "checking/pagelinks.h"
#include "checking/textpositions.h"
#include "documents/documentcodec.h"

#include "app/commandline.h"

#include <gtest/gtest.h>

namespace {

// Checks how links and anchors are read out of HTML bytes, and how the site check turns them into
// problems with a line and a column. The page reader is tested alone first; then the site check
// runs over small folders written through SiteFixture, and its places are compared with those of
// the check for a single page. Last come the full report for a site with good and broken links,
// and the command line, where the errors become printed lines and an exit code.
TEST(PageLinks, ReadsLinkAttributesAndAnchorsOutsideCommentsAndScripts)
{
    const QByteArray html("<A HREF=\"a.htm\">x</A>\n"
                          "<!-- <a href=\"no.htm\"> -->\n"
                          "<script>var s = '<img src=\"no.gif\">';</script>\n"
                          "  <img src=pic.gif><body background='bg.gif'>\n"
                          "<form action=\"go.cgi?a=1&amp;b=2\"><a name=top><p id=\"x\">"
                          "<img usemap=\"#m\"><map name=m><input name=field>");
    const PageLinks p = readPageLinks(html);
    QStringList values;
    for (const PageLink& l : p.links)
        values << l.value;
    // The links inside the comment and the script are left out, values in double quotes, single
    // quotes or none are accepted, and the entity in the form's action is decoded to a plain
    // ampersand.
    EXPECT_EQ(values, (QStringList{"a.htm", "pic.gif", "bg.gif", "go.cgi?a=1&b=2", "#m"}));
    TextPositions positions(html);
    const TextPositions::Place first = positions.fromByte(p.links[0].start);
    EXPECT_EQ(first.line, 1);
    // Lines and columns count from 1. The column is that of the value's first character, here
    // behind nine characters that end with the quote.
    EXPECT_EQ(first.column, 10);
    const TextPositions::Place second = positions.fromByte(p.links[1].start);
    EXPECT_EQ(second.line, 4);
    EXPECT_EQ(second.column, 12);
    // A name makes an anchor on a and map but not on input; the id counts on the paragraph.
    EXPECT_EQ(p.anchors, (QSet<QString>{"top", "x", "m"}));
}

// Pages the site check once read with a scanner of its own, where that scanner and the
// colouring lexer disagree: the links are those the editor colours as markup, and the page
// check of the same page sees the same ones.
TEST(PageLinks, SiteAndPageChecksReadTheLinksTheEditorColours)
{
    struct Case {
        const char* name;
        QByteArray html;
        QStringList problems; // "line:column message" of the site check
    };
    // The emoji takes four bytes in UTF-8 but counts as one column: three for the first tag, one
    // for the emoji and nine up to the quote put the value at 14. A bare CR ends a line.
    const Case cases[] = {
        {"processing instruction", "<?php echo '<a href=\"php.htm\">'; ?>", {}},
        {"CDATA outside foreign content", "<![CDATA[<a href=\"cdata.htm\">]]>", {}},
        {"script string after a longer end-tag name", "<script>s = '</scripts>'; t = '<a href=\"js.htm\">';</script>", {}},
        {"quoted value without a name", "<p \"<a href=quoted.htm>\">", {}},
        {"tag inside an attribute value", "<img alt='<a href=\"alt.htm\">' src=\"pic.gif\">", {"1:36 pic.gif not found"}},
        {"slash between attributes", "<img/src=\"slash.gif\">", {"1:11 slash.gif not found"}},
        {"lone CR line ends", "<p>\r<p>\r<a href=\"cr.htm\">", {"3:10 cr.htm not found"}},
        {"character outside the BMP", "<p>\xF0\x9F\x98\x80<a href=\"emoji.htm\">", {"1:14 emoji.htm not found"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SiteFixture site;
        site.write("index.htm", c.html);
        QStringList problems;
        // In these sites index.htm is linked from no page and is still not reported.
        for (const LinkProblem& p : checkSiteLinks(site.dir.path(), nullptr).problems)
            problems << QStringLiteral("%1:%2 %3").arg(p.line).arg(p.column).arg(p.message);
        EXPECT_EQ(problems, c.problems);

        QStringList pageProblems;
        const QByteArray utf8 = decodeDocument(c.html).text.toUtf8();
        TextPositions positions(utf8);
        for (const Problem& p : LinkChecker(site.dir.path()).check(utf8, positions))
            pageProblems << QStringLiteral("%1:%2").arg(p.line).arg(p.column);
        QStringList sitePlaces;
        // Only line and column are compared: 1:36 is cut off the front of the message.
        for (const QString& p : problems)
            sitePlaces << p.section(' ', 0, 0);
        EXPECT_EQ(pageProblems, sitePlaces);
    }
}

struct LinkCheck : ::testing::Test {
    SiteFixture site;
    void SetUp() override
    {
        // Links that must cause no problem stand among the broken ones: the exact name, an anchor
        // in another page and in the same page, a folder, a path from the site's root with a
        // query, and an escaped blank.
        site.write("index.htm", "<a href=\"Sub/Page.htm\">ok</a>\n"
                                "<a href=\"sub/page.htm\">case</a> <img src=\"gone.gif\">\n"
                                "<a href=\"Sub/Page.htm#there\">anchor</a> <a href=\"Sub/Page.htm#nowhere\">x</a>\n"
                                "<a href=\"#top\">own</a> <a name=\"top\"></a> <a href=\"#missing\">y</a>\n"
                                "<a href=\"http://example.com/x\">ext</a> <a href=\"mailto:me@example.com\">m</a>\n"
                                "<a href=\"Sub/\">folder</a> <a href=\"/Sub/Page.htm?q=1\">root</a>\n"
                                "<a href=\"pics/my%20pic.gif\">escaped</a>\n");
        site.write("Sub/Page.htm", "<a name=\"there\"></a><a href=\"../index.htm\">up</a>");
        site.write("pics/my pic.gif", "GIF");
        site.write("lonely.css", "body{}");
    }
};

TEST_F(LinkCheck, ReportsEachKindAtItsLink)
{
    const LinkCheckResult r = checkSiteLinks(site.dir.path(), nullptr);
    QStringList lines;
    for (const LinkProblem& p : r.problems)
        lines << QStringLiteral("%1:%2:%3 %4 %5")
                     .arg(QFileInfo(p.page).fileName())
                     .arg(p.line)
                     .arg(p.column)
                     .arg(int(p.kind))
                     .arg(p.message);
    // The number after the place is the kind. A file linked from no page has no link to point at,
    // hence 0:0.
    EXPECT_EQ(lines.join('\n').toStdString(), QStringList({
                         "index.htm:2:10 1 sub/page.htm found only as Sub/Page.htm",
                         "index.htm:2:43 0 gone.gif not found",
                         "index.htm:3:50 2 Sub/Page.htm#nowhere no anchor nowhere",
                         "index.htm:4:52 2 #missing no anchor missing",
                         "index.htm:5:10 4 http://example.com/x links to another site (not checked)",
                         "index.htm:5:49 4 mailto:me@example.com links to another site (not checked)",
                         "lonely.css:0:0 3 lonely.css is linked from no page",
                     }).join('\n').toStdString());
    // Kinds 0, 1 and 2 count as errors, here 1 + 1 + 2; links to other sites and unlinked files do
    // not. Only the two HTML files count as pages.
    EXPECT_EQ(r.errors(), 4);
    EXPECT_EQ(r.pages, 2);
}

TEST_F(LinkCheck, CommandLinePrintsBrokenLinksAndExitsByThem)
{
    const CommandLine line = parseCommandLine({"tagloom", "--check-links", site.dir.path()}, false);
    ASSERT_EQ(line.action, CommandLine::Action::CheckLinks);
    EXPECT_EQ(line.linkFolder, site.dir.path());
    EXPECT_EQ(parseCommandLine({"tagloom", "--check-links"}, false).action, CommandLine::Action::Error);

    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    EXPECT_EQ(runCheckLinks(site.dir.path(), nullptr, out, stderr), 1);
    // The text and size that open_memstream delivers can be relied on once the stream is closed;
    // the buffer then belongs to the caller, who frees it.
    std::fclose(out);
    const QString printed = QString::fromLocal8Bit(text, qsizetype(size));
    std::free(text);
    EXPECT_TRUE(printed.startsWith(site.dir.path() + "/index.htm:2:10: error: sub/page.htm found only as Sub/Page.htm\n"))
        << printed.toStdString();
    // One line for each of the four errors; the other kinds are not printed.
    EXPECT_EQ(printed.count('\n'), 4);

    // A line end in a link stays inside the one line of its problem.
    SiteFixture forged;
    forged.write("index.htm", "<a href=\"a\nindex.htm:1:1: error: made up\nb.htm\">x</a>");
    out = open_memstream(&text, &size);
    EXPECT_EQ(runCheckLinks(forged.dir.path(), nullptr, out, stderr), 1);
    std::fclose(out);
    EXPECT_EQ(QString::fromLocal8Bit(text, qsizetype(size)).toStdString(),
              (forged.dir.path() + "/index.htm:1:10: error: a\\r\\nindex.htm:1:1: error: made up\\r\\nb.htm not found\n").toStdString());
    std::free(text);

    SiteFixture clean;
    clean.write("index.htm", "<a href=\"index.htm\">me</a>");
    EXPECT_EQ(runCheckLinks(clean.dir.path(), nullptr, stdout, stderr), 0);
    // The exit code is 0 without a broken link, 1 with at least one, and 2 for a folder that does
    // not exist.
    EXPECT_EQ(runCheckLinks(clean.path("none"), nullptr, stdout, stderr), 2);
}

} // namespace

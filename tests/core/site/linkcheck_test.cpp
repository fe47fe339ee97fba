// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitefixture.h"

#include "site/linkcheck.h"
#include "site/pagelinks.h"

#include "app/commandline.h"

#include <gtest/gtest.h>

namespace {

TEST(PageLinks, ReadsLinkAttributesAndAnchorsOutsideCommentsAndScripts)
{
    const PageLinks p = readPageLinks(QStringLiteral("<A HREF=\"a.htm\">x</A>\n"
                                                     "<!-- <a href=\"no.htm\"> -->\n"
                                                     "<script>var s = '<img src=\"no.gif\">';</script>\n"
                                                     "  <img src=pic.gif><body background='bg.gif'>\n"
                                                     "<form action=\"go.cgi?a=1&amp;b=2\"><a name=top><p id=\"x\">"
                                                     "<img usemap=\"#m\"><map name=m>"));
    QStringList values;
    for (const PageLink& l : p.links)
        values << l.value;
    EXPECT_EQ(values, (QStringList{"a.htm", "pic.gif", "bg.gif", "go.cgi?a=1&b=2", "#m"}));
    EXPECT_EQ(p.links[0].line, 1);
    EXPECT_EQ(p.links[0].column, 10);
    EXPECT_EQ(p.links[1].line, 4);
    EXPECT_EQ(p.links[1].column, 12);
    EXPECT_EQ(p.anchors, (QSet<QString>{"top", "x", "m"}));
}

struct LinkCheck : ::testing::Test {
    SiteFixture site;
    void SetUp() override
    {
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
    const LinkCheckResult r = checkSiteLinks(site.dir.path());
    QStringList lines;
    for (const LinkProblem& p : r.problems)
        lines << QStringLiteral("%1:%2:%3 %4 %5")
                     .arg(QFileInfo(p.page).fileName())
                     .arg(p.line)
                     .arg(p.column)
                     .arg(int(p.kind))
                     .arg(p.message);
    EXPECT_EQ(lines.join('\n').toStdString(), QStringList({
                         "index.htm:2:10 1 sub/page.htm found only as Sub/Page.htm",
                         "index.htm:2:43 0 gone.gif not found",
                         "index.htm:3:50 2 Sub/Page.htm#nowhere no anchor nowhere",
                         "index.htm:4:52 2 #missing no anchor missing",
                         "index.htm:5:10 4 http://example.com/x links to another site (not checked)",
                         "index.htm:5:49 4 mailto:me@example.com links to another site (not checked)",
                         "lonely.css:0:0 3 lonely.css is linked from no page",
                     }).join('\n').toStdString());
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
    EXPECT_EQ(runCheckLinks(site.dir.path(), out, stderr), 1);
    std::fclose(out);
    const QString printed = QString::fromLocal8Bit(text, qsizetype(size));
    std::free(text);
    EXPECT_TRUE(printed.startsWith(site.dir.path() + "/index.htm:2:10: error: sub/page.htm found only as Sub/Page.htm\n"))
        << printed.toStdString();
    EXPECT_EQ(printed.count('\n'), 4);

    SiteFixture clean;
    clean.write("index.htm", "<a href=\"index.htm\">me</a>");
    EXPECT_EQ(runCheckLinks(clean.dir.path(), stdout, stderr), 0);
    EXPECT_EQ(runCheckLinks(clean.path("none"), stdout, stderr), 2);
}

} // namespace

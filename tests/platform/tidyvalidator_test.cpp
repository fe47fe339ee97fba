// SPDX-License-Identifier: GPL-3.0-or-later
// The checks with the real libtidy: fixture pages with their expected problems (kind, line,
// column and tidy's message key), the rules each DOCTYPE chooses, and bad input that must
// give a clear result in bounded time.

#include "checking/pagechecker.h"
#include "documents/documentcodec.h"
#include "tidyvalidator.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// A missing fixture is recorded as a failure and the result is empty. EXPECT is needed here
// because gtest's ASSERT macros work only in functions that return void.
QByteArray readFixture(const QString& name)
{
    QFile f(QStringLiteral(TAGLOOM_FIXTURES_DIR "/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

// "LINE:COLUMN KIND CODE", one problem a line.
QStringList describe(const CheckResult& r)
{
    QStringList out;
    // The kind and the code are filled in by one call with two arguments, so a percent sign in the
    // kind is not taken for a placeholder. A line reads like "1:20 warning NUL_CHARACTER".
    for (const Problem& p : r.problems)
        out << QStringLiteral("%1:%2 %3 %4").arg(p.line).arg(p.column).arg(problemKindName(p.kind), p.code);
    return out;
}

// Takes the editor's route: the bytes are decoded to text and then turned into UTF-8, whatever the
// file's encoding. The page's own path goes along with the text, where the tests on built pages
// pass an empty one.
CheckResult checkFixture(const QString& name)
{
    TidyValidator tidy;
    const QByteArray text = decodeDocument(readFixture(name)).text.toUtf8();
    return PageChecker::check({text, QStringLiteral(TAGLOOM_FIXTURES_DIR "/") + name}, &tidy);
}

TEST(TidyChecks, APageWithEveryKindOfProblemGetsEachAtItsPlace)
{
    const CheckResult r = checkFixture("checking/site/every-kind.htm");
    ASSERT_TRUE(r.ok) << r.failure.toStdString();
    // Skipping empty parts keeps the line break at the end of the expected file from counting as
    // one more problem.
    const QStringList expected =
        QString::fromUtf8(readFixture("checking/site/every-kind.expected")).split('\n', Qt::SkipEmptyParts);
    // Both lists are compared as one string, so the order counts too, and a mismatch prints them
    // whole.
    EXPECT_EQ(describe(r).join('\n').toStdString(), expected.join('\n').toStdString());
}

TEST(TidyChecks, TheBuildersPagesHaveNoErrors)
{
    // What the table, frames and mailto builders write (their golden results, the caret
    // marks taken out) is HTML tidy accepts; the frame set's pages are not in the folder.
    for (const char* page : {"golden/table-writer/inside-a-page/expected.htm", "golden/mailto/text-boxes-new-form/expected.htm",
                             "golden/frames/two-columns/expected.htm"}) {
        TidyValidator tidy;
        const QByteArray text = readFixture(QString::fromLatin1(page)).replace("[[", "").replace("]]", "");
        const CheckResult r = PageChecker::check({text, {}}, &tidy);
        ASSERT_TRUE(r.ok) << page;
        // Warnings and hints may remain; a problem of kind Error fails the test.
        for (const Problem& p : r.problems)
            EXPECT_NE(p.kind, Problem::Kind::Error) << page << ": " << p.line << ":" << p.column << " "
                                                    << p.message.toStdString();
    }
}

TEST(TidyChecks, TheDoctypeChoosesTheRules)
{
    // The body holds two elements that HTML5 dropped, font and center, hence the count of 2 for
    // the HTML5 case below.
    const QByteArray body = "<html><head><title>t</title></head><body><p><font size=\"2\">x</font>"
                            "<center>c</center></p></body></html>\n";
    const struct {
        const char* doctype;
        bool removedInHtml5;
        bool noDoctypeHint;
    } cases[] = {
        {"<!DOCTYPE html>\n", true, false},
        {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n", false, false},
        {"", false, true},
    };
    for (const auto& c : cases) {
        TidyValidator tidy;
        const CheckResult r = PageChecker::check({QByteArray(c.doctype) + body, {}}, &tidy);
        ASSERT_TRUE(r.ok);
        const QStringList found = describe(r);
        // filter() picks the entries that contain the text, so the line and column in front of the
        // code do not matter.
        EXPECT_EQ(found.filter("REMOVED_HTML5").size() == 2, c.removedInHtml5) << c.doctype << found.join(", ").toStdString();
        EXPECT_EQ(found.filter("NO_DOCTYPE").size(), c.noDoctypeHint ? 1 : 0) << c.doctype;
        // MISSING_DOCTYPE must not show up in any of the three cases: the page without a DOCTYPE
        // is reported once, as NO_DOCTYPE, and not a second time under another key.
        EXPECT_TRUE(found.filter("MISSING_DOCTYPE").isEmpty());
    }
}

TEST(TidyChecks, BadInputGetsAClearResultInBoundedTime)
{
    // Each round adds 48 bytes, so the line ends less than 48 bytes past 10 MiB. It has no line
    // break, which makes the columns as large as the text.
    QByteArray longLine = "<p>";
    while (longLine.size() < 10 * 1024 * 1024)
        longLine += "word <b>bold</b> &amp; <i>x</i> <img src=x.gif> ";
    // The case with NUL bytes gives its length, 12, because a QByteArray made from a plain C
    // string would end at the first NUL. The deep cases open 60000 elements each (30000 times two,
    // 20000 times three), while the last one stays 10 below MaxNesting and so is not turned away
    // for its depth.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"NUL bytes", QByteArray("<p>a\0b\0c</p>", 12)},
        {"invalid UTF-8", "<p>\xff\xfe\xc3(</p>"},
        {"Windows-1252", "<p>caf\xe9 \x93quoted\x94</p>"},
        {"unclosed comment", "<html><body><!-- never closed <p>x"},
        {"unclosed tag", "<p class=\"x"},
        {"empty", ""},
        {"10 MB on one line", longLine},
        {"deeply nested", "<p>" + QByteArray("<div><i>").repeated(30000)},
        {"nested tables", QByteArray("<table><tr><td>").repeated(20000)},
        {"nested just under the limit", "<p>" + QByteArray("x <i>").repeated(PageChecker::MaxNesting - 10)},
    };
    for (const auto& c : cases) {
        // Decoded as the editor reads the file, then checked as the editor checks its text.
        const QByteArray text = decodeDocument(c.bytes).text.toUtf8();
        const QByteArray copy = text;
        TidyValidator tidy;
        QElapsedTimer clock;
        clock.start();
        const CheckResult r = PageChecker::check({text, {}}, &tidy);
        // Two minutes is far more than a check should need: the bound is there to catch a hang or
        // runaway growth, not a slow machine.
        EXPECT_LT(clock.elapsed(), 120000) << c.name;
        // Giving up is allowed, but then the failure text has to begin with this prefix.
        EXPECT_TRUE(r.ok || r.failure.startsWith("could not check: ")) << c.name;
        EXPECT_EQ(text, copy) << c.name << ": the text was changed";
        for (const Problem& p : r.problems) {
            // Each problem must lie inside the text that was checked, since its byte range is an
            // offset into it. A range may end exactly at the end of the text, and lines count from
            // 1.
            ASSERT_GE(p.byteStart, 0) << c.name;
            ASSERT_LE(p.byteStart + p.byteLength, text.size()) << c.name;
            ASSERT_GE(p.line, 1) << c.name;
        }
    }
    // One validator serves the three checks below, so a check must also work after an earlier one.
    TidyValidator tidy;
    // The DOCTYPE takes 15 bytes and "<p>a" four more, so the NUL is the 20th character, reported
    // as 1:20. The whole text is 25 bytes, given explicitly because of the NUL.
    const CheckResult nul = PageChecker::check({QByteArray("<!DOCTYPE html><p>a\0b</p>", 25), {}}, &tidy);
    EXPECT_TRUE(describe(nul).contains("1:20 warning NUL_CHARACTER")) << describe(nul).join(", ").toStdString();
    // Each "<div>" is 5 bytes long, so the first one beyond the limit starts after MaxNesting * 5
    // bytes. Columns count from 1, hence the + 1.
    const CheckResult deep = PageChecker::check({QByteArray("<div>").repeated(PageChecker::MaxNesting + 1), {}}, &tidy);
    EXPECT_TRUE(describe(deep).contains(QStringLiteral("1:%1 error NESTED_TOO_DEEP").arg(PageChecker::MaxNesting * 5 + 1)))
        << describe(deep).join(", ").toStdString();
    // The comment runs to the end of the input. The test asks for some error and leaves its code
    // and place open.
    const CheckResult comment =
        PageChecker::check({"<!DOCTYPE html><title>t</title><!-- open", {}}, &tidy);
    EXPECT_TRUE(describe(comment).join(' ').contains("error")) << describe(comment).join(", ").toStdString();
}

} // namespace

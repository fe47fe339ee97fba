// SPDX-License-Identifier: GPL-3.0-or-later
// What a check reports from the validator's findings: kinds, places (lines and columns as the
// editor counts them, offsets of the text) and the rules a page's DOCTYPE chooses.

#include "fakevalidator.h"

#include "checking/pagechecker.h"
#include "checking/nestingdepth.h"
#include "checking/textpositions.h"

#include <gtest/gtest.h>

namespace {

using Level = HtmlValidator::Message::Level;

// Feeds PageChecker::check a page and a scripted FakeValidator, then compares the resulting
// problems with what the script should turn into. The validator's answer must be set before the
// check, and the rules it was asked for can be read from it afterwards. Two helpers are also
// tested directly: the conversion between lines, columns, bytes and offsets, and the search for
// elements nested too deep. find() returns the first problem with a code, or null; the pointer
// leads into the result it was given and lasts no longer than that.
const Problem* find(const CheckResult& r, const char* code)
{
    for (const Problem& p : r.problems)
        if (p.code == QLatin1String(code))
            return &p;
    return nullptr;
}

TEST(TextPositions, LinesAndColumnsCountCharactersAcrossEveryLineEnd)
{
    // CR LF, lone LF and lone CR end lines; "é" is two bytes, the emoji four (two UTF-16 units).
    const QByteArray text = QStringLiteral("ab\r\né\U0001F600x\ny\rz").toUtf8();
    TextPositions at(text);
    // CR LF counts as one line end, so the three ends make four lines.
    EXPECT_EQ(at.lineCount(), 4);
    const struct {
        int line, column;
        qsizetype byte;
        int offset;
    } cases[] = {{1, 1, 0, 0}, {1, 3, 2, 2}, {2, 1, 4, 4}, {2, 2, 6, 5}, {2, 3, 10, 7}, {3, 1, 12, 9}, {4, 1, 14, 11}};
    // Each place is converted both ways, so the two directions cannot drift apart.
    for (const auto& c : cases) {
        const TextPositions::Place p = at.fromLineColumn(c.line, c.column);
        EXPECT_EQ(p.byte, c.byte) << c.line << ":" << c.column;
        EXPECT_EQ(p.offset, c.offset) << c.line << ":" << c.column;
        const TextPositions::Place back = at.fromByte(c.byte);
        EXPECT_EQ(back.line, c.line);
        EXPECT_EQ(back.column, c.column);
    }
    // Past the line's end stops at its end; inside a character means that character.
    EXPECT_EQ(at.fromLineColumn(1, 99).byte, 2);
    // Byte 7 is the second of the emoji's four bytes.
    EXPECT_EQ(at.fromByte(7).column, 2);
}

TEST(PageChecker, ValidatorLevelsBecomeKindsAtTheirPlaces)
{
    FakeValidator v;
    // The script is not in page order, and its levels do not settle the kind alone: of the two
    // Access findings at the same place, one becomes a warning and the other a hint.
    v.answer.messages = {validatorMessage(Level::Warning, 2, 2, "MISSING_ENDTAG_FOR"),
                         validatorMessage(Level::Error, 1, 1, "UNEXPECTED_ENDTAG"),
                         validatorMessage(Level::Access, 2, 1, "IMG_MISSING_ALT"),
                         validatorMessage(Level::Access, 2, 1, "REMOVE_FLICKER_ANIMATED_GIF"),
                         validatorMessage(Level::Info, 2, 6, "ANCHOR_DUPLICATED"),
                         validatorMessage(Level::Info, 2, 10, "MISSING_QUOTEMARK_OPEN"),
                         validatorMessage(Level::Info, 0, 0, "STRING_CONTENT_LOOKS")};
    const QByteArray page = "<!DOCTYPE html>\r\n\t<b><img src=a.gif></b>\r\n";
    const CheckResult r = PageChecker::check({page, {}}, &v);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(v.lastRules, HtmlValidator::Rules::Declared);
    // The position-less note is no problem of a place; unquoted values are legal HTML.
    ASSERT_EQ(r.problems.size(), 5u);
    const struct {
        const char* code;
        Problem::Kind kind;
        int line, column;
        qsizetype byteStart, byteLength;
    } expected[] = {{"UNEXPECTED_ENDTAG", Problem::Kind::Error, 1, 1, 0, 15},
                    {"IMG_MISSING_ALT", Problem::Kind::Warning, 2, 1, 17, 1},
                    {"REMOVE_FLICKER_ANIMATED_GIF", Problem::Kind::Hint, 2, 1, 17, 1},
                    {"MISSING_ENDTAG_FOR", Problem::Kind::Warning, 2, 2, 18, 3},
                    {"ANCHOR_DUPLICATED", Problem::Kind::Hint, 2, 6, 22, 3}};
    // Problems are looked up by code, so this table does not fix the order in which they are
    // listed.
    for (const auto& e : expected) {
        const Problem* p = find(r, e.code);
        ASSERT_TRUE(p) << e.code;
        EXPECT_EQ(p->kind, e.kind) << e.code;
        EXPECT_EQ(p->line, e.line) << e.code;
        EXPECT_EQ(p->column, e.column) << e.code;
        EXPECT_EQ(p->byteStart, e.byteStart) << e.code;
        EXPECT_EQ(p->byteLength, e.byteLength) << e.code; // the tag, the tab, or the word there
        EXPECT_EQ(p->offset, int(e.byteStart)) << e.code; // ASCII: offsets are bytes
    }
}

TEST(PageChecker, APageWithoutDoctypeIsHeldToHtml401TransitionalSaidOnce)
{
    FakeValidator v;
    // The validator reports the missing DOCTYPE too. Its finding has to give way to the checker's
    // own NO_DOCTYPE, or the page would be told twice.
    v.answer.messages = {validatorMessage(Level::Warning, 1, 1, "MISSING_DOCTYPE")};
    const CheckResult r = PageChecker::check({"<html><body>x</body></html>", {}}, &v);
    // The page declares nothing, so the checker must ask for these rules instead of leaving the
    // choice to the validator.
    EXPECT_EQ(v.lastRules, HtmlValidator::Rules::Html401Transitional);
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_EQ(r.problems[0].code, QLatin1String("NO_DOCTYPE"));
    EXPECT_EQ(r.problems[0].kind, Problem::Kind::Hint);
    EXPECT_EQ(r.problems[0].message, QLatin1String("no <!DOCTYPE>: checked as HTML 4.01 Transitional"));

    // The declaration is found in lower case and after a comment; the bare word in running text
    // does not count.
    EXPECT_TRUE(PageChecker::declaresDoctype("<!-- x -->\n<!doctype HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">"));
    EXPECT_FALSE(PageChecker::declaresDoctype("<p>DOCTYPE</p>"));
}

TEST(PageChecker, AFailingValidatorSaysWhyAndPlacesOutOfRangeStayInTheText)
{
    FakeValidator v;
    // The first field false marks the run as failed, and the second gives the reason, which the
    // result repeats after "could not check: ".
    v.answer = {false, QStringLiteral("tidy gave up"), {}};
    const CheckResult failed = PageChecker::check({"<p>", {}}, &v);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.failure, QLatin1String("could not check: tidy gave up"));

    // One place lies far beyond the two-line page, the other has no position. Both stay in the
    // list: a fatal finding without a place is kept, unlike the position-less note in the test of
    // the levels.
    v.answer = {true, {}, {validatorMessage(Level::Error, 99, 99, "X"), validatorMessage(Level::Fatal, 0, 0, "Y")}};
    const CheckResult r = PageChecker::check({"<!DOCTYPE html>\n<p>", {}}, &v);
    ASSERT_EQ(r.problems.size(), 2u);
    for (const Problem& p : r.problems) {
        // The text is 19 bytes long: 15 for the DOCTYPE, one line feed and three for the tag. No
        // mark may reach past that.
        EXPECT_LE(p.byteStart + p.byteLength, 19);
        EXPECT_GE(p.line, 1);
    }
}

TEST(PageChecker, TooManyProblemsEndWithACount)
{
    FakeValidator v;
    // The columns run from 1 to 50 and start again, which stays inside the single line of 75
    // characters.
    for (int i = 0; i < PageChecker::MaxProblems + 7; ++i)
        v.answer.messages.push_back(validatorMessage(Level::Warning, 1, 1 + i % 50, "W"));
    const CheckResult r = PageChecker::check({"<!DOCTYPE html>" + QByteArray(60, 'x'), {}}, &v);
    // The list is cut at MaxProblems and one closing entry is added, which tells how many were
    // left out: here 7.
    ASSERT_EQ(r.problems.size(), size_t(PageChecker::MaxProblems) + 1);
    EXPECT_EQ(r.problems.back().message, QLatin1String("7 more problems not listed"));
}

} // namespace

namespace {

TEST(NestingDepth, SiblingsThatNeedNoEndTagDoNotNestButUnclosedElementsDo)
{
    const int limit = 100;
    // The harmless pages repeat their pattern 1000 times, ten times the limit, so they would be
    // caught if siblings were counted as nested. In the misnested case the end tag of b meets an
    // open i and closes nothing, so each repeat adds two levels.
    const struct {
        const char* name;
        QByteArray page;
        bool tooDeep;
    } cases[] = {
        {"paragraphs without </P>", "<body>" + QByteArray("<p>x").repeated(1000), false},
        {"rows and cells without end tags", "<table>" + QByteArray("<tr><td>a<td>b").repeated(1000), false},
        {"list items", "<ul>" + QByteArray("<li>x").repeated(1000), false},
        {"definitions", "<dl>" + QByteArray("<dt>t<dd>d").repeated(1000), false},
        {"closed elements", QByteArray("<b>x</b><div><i>y</i></div>").repeated(1000), false},
        {"void elements", QByteArray("<br><img src=x><hr>").repeated(1000), false},
        {"unclosed inline", QByteArray("<b>x").repeated(limit + 1), true},
        {"nested tables", QByteArray("<table><tr><td>").repeated(limit), true},
        {"misnested end tags close nothing", QByteArray("<b><i>x</b>").repeated(limit), true},
        {"tags in comments and scripts", "<!--" + QByteArray("<b>").repeated(1000) + "--><script>" +
                                             QByteArray("<b>").repeated(1000) + "</script>",
         false},
    };
    // A negative result means that nothing is too deep; otherwise it is the byte where the first
    // tag beyond the limit starts.
    for (const auto& c : cases)
        EXPECT_EQ(NestingDepth::firstTooDeep(c.page, limit) >= 0, c.tooDeep) << c.name;
    // A depth of exactly the limit is allowed. The first 100 tags of three bytes fill bytes 0 to
    // 299, so the 101st, at byte 300, is the one reported.
    EXPECT_EQ(NestingDepth::firstTooDeep(QByteArray("<b>").repeated(limit + 1), limit), 3 * limit);
}

} // namespace

TEST(PageChecker, AFindingNamingAnElementStandsOnThatElementsTag)
{
    // The validator puts some accessibility findings at the node after the element.
    FakeValidator v;
    HtmlValidator::Message alt = validatorMessage(Level::Access, 3, 1, "IMG_MISSING_ALT");
    // The element's name is taken from the message text. It is in lower case here and in capitals
    // in the page, so case must not matter.
    alt.text = QStringLiteral("[1.1.1.1]: <img> missing 'alt' text.");
    HtmlValidator::Message table = validatorMessage(Level::Access, 3, 1, "TABLE_MISSING_SUMMARY");
    table.text = QStringLiteral("[5.5.1.1]: <table> missing summary.");
    v.answer.messages = {alt, table};
    const QByteArray page = "<!DOCTYPE html>\r\n<p><IMG SRC=a.png>\r\n<a href=x>y</a>\r\n";
    const CheckResult r = PageChecker::check({page, {}}, &v);
    const Problem* p = find(r, "IMG_MISSING_ALT");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->line, 2);
    EXPECT_EQ(p->column, 4);
    EXPECT_EQ(p->byteLength, 15); // the IMG tag
    // No such element before the place: the place the validator gave.
    const Problem* q = find(r, "TABLE_MISSING_SUMMARY");
    ASSERT_TRUE(q);
    EXPECT_EQ(q->line, 3);
    EXPECT_EQ(q->column, 1);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "completion/abbreviation.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

// The expansion with "|" where the caret goes, lines joined by "\n" and indented by two blanks.
QString shown(const QString& abbreviation, const QString& indent = {})
{
    // Fills in the line end and the unit in place of the CR LF and tab a layout starts with. The
    // indent is the one of the line the abbreviation stands in and is empty unless a test gives
    // it.
    AbbreviationLayout layout;
    layout.lineEnd = QStringLiteral("\n");
    layout.indent = indent;
    layout.indentUnit = QStringLiteral("  ");
    const auto e = expandAbbreviation(abbreviation, layout);
    // A refused abbreviation becomes a text that equals no expected expansion, so the comparison
    // fails and shows the reason.
    if (!e)
        return QStringLiteral("<invalid>");
    QString t = e->text;
    // The caret is an index into the expanded text, so the bar goes in exactly there.
    return t.insert(e->caret, u'|');
}

} // namespace

TEST(Abbreviation, ExpandsEachPartOfTheSyntax)
{
    // The caret goes to the first empty attribute value or element, or after the whole text if
    // there is none. A name in capitals carries over to its attributes. A missing name follows
    // from the parent: li in ul, TR in TABLE, span in p. More "^" than there are levels stop at
    // the top, and "$$" pads the number to two digits.
    struct Case {
        const char* abbreviation;
        const char* expected;
    } cases[] = {
        {"p", "<p>|</p>"},
        {"TD", "<TD>|</TD>"},
        {"div#top.a.b", "<div id=\"top\" class=\"a b\">|</div>"},
        {"DIV#top", "<DIV ID=\"top\">|</DIV>"},
        {"a", "<a href=\"|\"></a>"},
        {"A{Home}", "<A HREF=\"|\">Home</A>"},
        {"a[href=index.htm]{Home}", "<a href=\"index.htm\">Home</a>|"},
        {"td[colspan=2 title=\"two words\" nowrap]", "<td colspan=\"2\" title=\"two words\" nowrap=\"|\"></td>"},
        {"img", "<img src=\"|\" alt=\"\">"},
        {"br+hr", "<br>\n<hr>|"},
        {"p>em", "<p><em>|</em></p>"},
        {"ul>li*3", "<ul>\n  <li>|</li>\n  <li></li>\n  <li></li>\n</ul>"},
        {"ul>li.item$*2", "<ul>\n  <li class=\"item1\">|</li>\n  <li class=\"item2\"></li>\n</ul>"},
        {"p.n$$*2", "<p class=\"n01\">|</p>\n<p class=\"n02\"></p>"},
        {"ul>.x", "<ul>\n  <li class=\"x\">|</li>\n</ul>"},
        {"TABLE>.r>.c", "<TABLE>\n  <TR CLASS=\"r\">\n    <TD CLASS=\"c\">|</TD>\n  </TR>\n</TABLE>"},
        {"p>.x", "<p><span class=\"x\">|</span></p>"},
        {"div>p>b^h2", "<div>\n  <p><b>|</b></p>\n  <h2></h2>\n</div>"},
        {"div>p>b^^h2", "<div>\n  <p><b>|</b></p>\n</div>\n<h2></h2>"},
        {"div>p^^^^h2", "<div>\n  <p>|</p>\n</div>\n<h2></h2>"},
        {"(dt+dd)*2", "<dt>|</dt>\n<dd></dd>\n<dt></dt>\n<dd></dd>"},
        {"dl>(dt{a}+dd{b})", "<dl>\n  <dt>a</dt>\n  <dd>b</dd>\n</dl>|"},
        {"{Hello}", "Hello|"},
        {"p{a \\} b}", "<p>a } b</p>|"},
        {"select>option[value=$]{Item $}*2",
         "<select>\n  <option value=\"1\">Item 1</option>\n  <option value=\"2\">Item 2</option>\n</select>|"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(c.abbreviation), QString::fromUtf8(c.expected)) << c.abbreviation;
}

TEST(Abbreviation, LaysOutWithTheLinesIndentationAndLineEnds)
{
    AbbreviationLayout layout; // CR LF and a tab by default
    layout.indent = QStringLiteral("    ");
    const auto e = expandAbbreviation(QStringLiteral("ul>li"), layout);
    ASSERT_TRUE(e);
    // The first line gets no indent, since it continues the line the caret is in. Later lines
    // start with the four blanks, followed by one tab per level.
    EXPECT_EQ(e->text, QStringLiteral("<ul>\r\n    \t<li></li>\r\n    </ul>"));
    // The text after the caret begins with the end tag, so the caret stands inside the empty li.
    EXPECT_EQ(e->text.mid(e->caret, 5), QStringLiteral("</li>"));
}

TEST(Abbreviation, WhatDoesNotParseExpandsToNothing)
{
    // Besides broken syntax this covers input that parses but is refused: a count of zero, and a
    // count far too large.
    for (const char* bad : {"", "p>", "p+", ">p", "p*", "p*0", "p*x", "(p", "p)", "()", "p[", "p[=x]",
                            "p{open", "#", ".", "p..x", "{a}>b", "p q", "p<b", "div*99999999"})
        EXPECT_FALSE(expandAbbreviation(QString::fromUtf8(bad))) << bad;
}

TEST(Abbreviation, TooManyElementsIsRefusedQuickly)
{
    QElapsedTimer clock;
    clock.start();
    // Multiplied out this is 1000 to the fourth power, a million million elements, so the refusal
    // has to come before they are built.
    EXPECT_FALSE(expandAbbreviation(QStringLiteral("(((div*1000)*1000)*1000)*1000")));
    // An ordinary table stays allowed: 1 table, 20 rows and 200 cells make 221 elements.
    EXPECT_TRUE(expandAbbreviation(QStringLiteral("table>tr*20>td*10")));
    EXPECT_LT(clock.elapsed(), 2000);
}

TEST(Abbreviation, StartIsFoundBackToABlankOrATag)
{
    // Blanks inside brackets or braces belong to the abbreviation, others end it. Inside an
    // unfinished tag, or after a brace that was never opened, nothing is found.
    struct Case {
        const char* line;
        const char* abbreviation;
    } cases[] = {
        {"ul>li*3", "ul>li*3"},
        {"  text p.x", "p.x"},
        {"<p>ul>li", "ul>li"},
        {"<td align=\"left\">a[title=\"x y\"]", "a[title=\"x y\"]"},
        {"say p{two words}", "p{two words}"},
        {"word ", ""},
        {"<a href=\"x", ""},
        {"unbalanced}", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        const QString line = QString::fromUtf8(c.line);
        // When nothing is found the start equals the line's length, so mid() gives an empty text.
        EXPECT_EQ(line.mid(abbreviationStart(line, int(line.size()))), QString::fromUtf8(c.abbreviation)) << c.line;
    }
}

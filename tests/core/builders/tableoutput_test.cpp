// SPDX-License-Identifier: GPL-3.0-or-later
#include "builders/gridmodel.h"
#include "builders/tableoutput.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A 24-row grid of the given columns with the given rows filled from row 0.
QString html(const std::vector<QStringList>& rows, const TableAttributes& a, const QStringList& align,
             int cols = 2)
{
    // The rows passed in must fit into 24. Those left unfilled stay empty, and the first of them
    // marks the end of the table for the writer.
    GridModel g(24, cols);
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(rows[r].size()); ++c)
            g.setTextAt(r, c, rows[r][c]);
    return TableText::tableHtml(g, a, align);
}

// No line end follows the last item, so the comparisons also show that the output ends right after
// its closing tag.
QString lines(const QStringList& l) { return l.join("\r\n"); }

}  // namespace

// "Default" gives an unquoted 50% and border 0, and empty spacing and padding leave their
// attributes out. Left needs no ALIGN. The second row is written with an empty TD because its
// first cell has text.
TEST(TableOutput, DefaultAttributesTwoColumnsLeftAndRight)
{
    TableAttributes a;  // Width and Border "Default", spacing and padding empty
    const QString out = html({{"a", "b"}, {"c", ""}}, a, {"Left", "Right"});
    EXPECT_EQ(out, lines({"<TABLE WIDTH=50% BORDER=0 >",
                          "<TR>",
                          "\t<TD>a</TD><TD ALIGN=RIGHT>b</TD>",
                          "</TR>",
                          "<TR>",
                          "\t<TD>c</TD><TD ALIGN=RIGHT></TD>",
                          "</TR>",
                          "</TABLE>"}));
}

// The initialiser gives centered, width, border, spacing and padding in that order. A width given
// as a number is quoted and gets a percent sign, unlike the default one.
TEST(TableOutput, CenteredWithEveryAttributeSet)
{
    TableAttributes a{true, "80", "2", "3", "4"};
    const QString out = html({{"a", "b"}}, a, {"Left", "Center"});
    EXPECT_EQ(out, lines({"<CENTER>",
                          "<TABLE WIDTH=\"80%\" BORDER=2 CELLSPACING=3 CELLPADDING=4 >",
                          "<TR>",
                          "\t<TD>a</TD><TD ALIGN=CENTER>b</TD>",
                          "</TR>",
                          "</TABLE>",
                          "</CENTER>"}));
}

TEST(TableOutput, RowsStopAtTheFirstEmptyRow)
{
    TableAttributes a;
    const QString head = "<TABLE WIDTH=50% BORDER=0 >\r\n";
    // Row 0 empty: no rows at all, although later rows hold text.
    EXPECT_EQ(html({{"", ""}, {"x", "y"}}, a, {}), head + "</TABLE>");
    // Rows 0 and 1, then an empty row 2: row 3 is left out.
    const QString two = html({{"a", ""}, {"", "b"}, {"", ""}, {"lost", ""}}, a, {});
    // One filled cell is enough to keep a row, whichever column it is in: row 1 has text in its
    // second cell alone.
    EXPECT_EQ(two, head + "<TR>\r\n\t<TD>a</TD><TD></TD>\r\n</TR>\r\n<TR>\r\n\t<TD></TD><TD>b</TD>\r\n</TR>\r\n"
                          "</TABLE>");
    // A cell of blanks is not empty; a cell's text is written unchanged.
    EXPECT_TRUE(html({{" ", ""}}, a, {}).contains("<TD> </TD><TD></TD>"));
    EXPECT_TRUE(html({{"a <BR>", "x&y<"}}, a, {}).contains("<TD>a <BR></TD><TD>x&y<</TD>"));
}

// Leading blanks are skipped and the number is written in its shortest form: "  75 wide" gives 75,
// "1.50" gives 1.5 and "007" gives 7. A width of -10 falls back to 50%, while a border of -1 is
// kept. Spacing "0" and padding "-2" or "-" leave the attribute out.
TEST(TableOutput, AttributeNumbersAreTheNumbersTheEntriesBeginWith)
{
    struct Case {
        TableAttributes a;
        const char* tag;
    };
    const std::vector<Case> cases{
        {{false, "400", "-1", "", ""}, "<TABLE WIDTH=\"400%\" BORDER=-1 >"},
        {{false, "Default", "None", "0", "-2"}, "<TABLE WIDTH=50% BORDER=0 >"},
        {{false, "  75 wide", "1.50", "2.5", "007"}, "<TABLE WIDTH=\"75%\" BORDER=1.5 CELLSPACING=2.5 CELLPADDING=7 >"},
        {{false, "-10", "x3", " 10", "+4"}, "<TABLE WIDTH=50% BORDER=0 CELLSPACING=10 CELLPADDING=4 >"},
        {{false, "80.0", "", ".5", "-"}, "<TABLE WIDTH=\"80%\" BORDER=0 CELLSPACING=0.5 >"},
    };
    // An empty grid still gives a table tag, so the first line can be compared without any rows.
    for (const Case& c : cases)
        EXPECT_EQ(html({}, c.a, {}).section("\r\n", 0, 0), c.tag) << c.tag;
}

// The list may be shorter than the grid: here it covers column 0 of three, and the other two are
// written without ALIGN.
TEST(TableOutput, ColumnsWithoutAnAlignmentListAreLeft)
{
    const QString out = html({{"a", "b", "c"}}, TableAttributes(), {"Right"}, 3);
    EXPECT_TRUE(out.contains("\t<TD ALIGN=RIGHT>a</TD><TD>b</TD><TD>c</TD>\r\n")) << out.toStdString();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tablebuildertest.h"

#include "interfaces/messagebox.h"

#include <gtest/gtest.h>

namespace {

// What comes back may differ from what was set, because the boxes are filled from the written tag.
// A width of "Default" is written as 50% and returns as "50", and a border of "None" returns as
// "0". Empty spacing and padding return empty.
struct RoundTrip {
    const char* what;
    bool centered;
    const char* width;
    const char* border;
    const char* spacing;
    const char* padding;
    std::vector<QStringList> rows;
    // What the boxes read back.
    const char* widthBack;
    const char* borderBack;
    const char* spacingBack;
    const char* paddingBack;
    // How the written text is changed before it is read back.
    QString (*rewrite)(QString) = nullptr;
};

// The replacement is case-sensitive and matches bare tags. Column 0 is aligned right, so its "<TD
// ALIGN=RIGHT>" stays in upper case while its end tag becomes "</td>", which gives the reader
// mixed pairs as well.
QString lowerCaseTags(QString s)
{
    return s.replace("<TABLE ", "<table ").replace("<TR>", "<tr>").replace("</TR>", "</tr>")
        .replace("<TD>", "<td>").replace("</TD>", "</td>").replace("<CENTER>", "<center>");
}

// Row and cell end tags also turn to lower case here, so blanks and mixed case are tested in the
// same text.
QString blanksInTags(QString s)
{
    return s.replace("<TR>", "< TR >").replace("</TR>", "</ tr >").replace("<TD>", "< TD >")
        .replace("</TD>", "</ TD >").replace("<TABLE ", "<  TABLE ");
}

// The cells are numbered from 0, as in a0 to a7, so a cell that lands in the wrong column shows up
// in the comparison.
QStringList cols(int n, const QString& prefix)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << prefix + QString::number(i);
    return out;
}

}  // namespace

// Each case is written, changed if it has a rewrite, and read into a second builder. That one is
// edited, written and read again, and a last write must change nothing.
TEST(TableRoundTrip, WrittenTablesReadBackWhole)
{
    const std::vector<RoundTrip> cases{
        {"defaults", false, "Default", "Default", "", "", {{"a", "b"}, {"c", ""}}, "50", "0", "", ""},
        {"every attribute", true, "80", "2", "3", "4", {{"x", "y"}}, "80", "2", "3", "4"},
        {"border -1, width 400", false, "400", "-1", "", "10", {{"p", "q"}}, "400", "-1", "", "10"},
        {"border none", true, "25", "None", "1", "", {{"only"}}, "25", "0", "1", ""},
        {"one column", false, "Default", "1", "", "", {{"1"}, {"2"}, {"3"}}, "50", "1", "", ""},
        {"eight columns", false, "100", "1", "", "", {cols(8, "a"), cols(8, "b")}, "100", "1", "", ""},
        {"break tags", false, "Default", "Default", "", "", {{"a <BR>", " <BR>"}, {"b", "c <BR> <BR>"}},
         "50", "0", "", ""},
        {"blank cells", false, "Default", "Default", "", "", {{" ", ""}, {"", "z"}}, "50", "0", "", ""},
        {"lower-case tags", true, "60", "3", "2", "", {{"a", "b"}, {"c", "d"}}, "60", "3", "2", "",
         lowerCaseTags},
        {"blanks inside tags", false, "Default", "5", "", "7", {{"a", "b", "c"}}, "50", "5", "", "7",
         blanksInTags},
    };
    for (const RoundTrip& c : cases) {
        // A new session for each case keeps text and messages from one case out of the next.
        TableBuilderSession t;
        TableBuilder& b = t.open();
        const int n = int(c.rows[0].size());
        // The column count comes first, since the filling below writes up to column n - 1 and the
        // eight-column case needs more than the four columns the builder opens with.
        b.pickCollist(QString::number(n));
        b.Centeredcheck = c.centered;
        b.Widthlist = c.width;
        b.Borderlist = c.border;
        b.Spacinglist = c.spacing;
        b.Paddinglist = c.padding;
        b.setAlignment(0, "Right");
        fill(b, c.rows);
        b.OKButton_Click(0);
        if (c.rewrite)
            t.text().setText(c.rewrite(t.text().text()));
        // This has to follow the rewrite, because the selection takes the length of the text at
        // the moment of the call.
        t.selectAll();

        TableBuilder& back = t.open();
        EXPECT_TRUE(t.shell.messages.empty()) << c.what;
        EXPECT_EQ(back.Thegrid.cols(), n) << c.what;
        EXPECT_EQ(back.Collist, QString::number(n)) << c.what;
        EXPECT_EQ(filledRows(back), c.rows) << c.what;
        EXPECT_EQ(back.Centeredcheck, c.centered) << c.what;
        EXPECT_EQ(back.Widthlist, c.widthBack) << c.what;
        EXPECT_EQ(back.Borderlist, c.borderBack) << c.what;
        EXPECT_EQ(back.Spacinglist, c.spacingBack) << c.what;
        EXPECT_EQ(back.Paddinglist, c.paddingBack) << c.what;
        // The alignment is not read back: column 0 was written with "Right" and is "Left" again
        // after loading.
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(back.Alignlist[i].text, "Left") << c.what;
        EXPECT_EQ(back.Text1, back.Thegrid.text()) << c.what;

        // Edit and write again: the edited table replaces the old one, and reads back.
        back.Thegrid.setTextAt(0, 0, "edited");
        back.OKButton_Click(0);
        const QString second = t.text().text();
        EXPECT_EQ(second.count("<TABLE"), 1) << c.what;
        t.selectAll();
        TableBuilder& again = t.open();
        std::vector<QStringList> expected = c.rows;
        expected[0][0] = "edited";
        EXPECT_EQ(filledRows(again), expected) << c.what;
        // The second text is the one to compare with, not the first. In the first, a default width
        // was written as WIDTH=50% and column 0 had ALIGN=RIGHT; in the second, the "50" read back
        // is written in quotes and the alignment is gone. Nothing is left to convert after that.
        again.OKButton_Click(0);
        EXPECT_EQ(t.text().text(), second) << c.what;  // a fixed point from here on
    }
}

// The text is selected, so the builder has something to read, but without a TABLE tag the four
// columns and the "Default" border stay.
TEST(TableRoundTrip, OpeningOnTextWithoutATableLeavesTheDefaults)
{
    TableBuilderSession t;
    t.text().setText("<P>no table here</P>");
    t.selectAll();
    TableBuilder& b = t.open();
    EXPECT_EQ(b.Thegrid.cols(), 4);
    EXPECT_EQ(b.Borderlist, "Default");
    EXPECT_TRUE(filledRows(b).empty());
}

// The last row has three cells, so the grid gets three columns and the cells 4 and 5 of the first
// row are dropped. The TH row gives no cells, yet it keeps its place as row 1, which moves 6, 7
// and 8 to row 2.
TEST(TableRoundTrip, WiderEarlierRowsAreCutToTheLastRowsCount)
{
    TableBuilderSession t;
    t.text().setText("<TABLE BORDER=1>\r\n<TR>\r\n\t<TD>1</TD><TD>2</TD><TD>3</TD><TD>4</TD><TD>5</TD>\r\n</TR>\r\n"
                     "<TR>\r\n\t<TH>h</TH>\r\n</TR>\r\n"
                     "<TR>\r\n\t<TD>6</TD><TD>7</TD><TD>8</TD>\r\n</TR>\r\n</TABLE>");
    t.selectAll();
    TableBuilder& b = t.open();
    EXPECT_EQ(b.Thegrid.cols(), 3);
    EXPECT_EQ(b.Collist, "3");
    EXPECT_EQ(b.Thegrid.rowTexts(0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(b.Thegrid.rowTexts(1), QStringList({"", "", ""}));  // the TH row
    EXPECT_EQ(b.Thegrid.rowTexts(2), QStringList({"6", "7", "8"}));
    // Output stops at the empty row.
    EXPECT_EQ(b.tableText().count("<TR>"), 1);
}

// A tab separates cells in pasted spreadsheet text, but not in a table read from tags. Passing
// these cells on as one tab-separated line would split "a\tb" and push c into a third column.
TEST(TableRoundTrip, ATabInsideACellStaysInItsCell)
{
    TableBuilderSession t;
    t.text().setText("<TABLE>\r\n<TR>\r\n\t<TD>a\tb</TD><TD>c</TD>\r\n</TR>\r\n</TABLE>");
    t.selectAll();
    TableBuilder& b = t.open();
    EXPECT_EQ(b.Thegrid.rowTexts(0), QStringList({"a\tb", "c"}));
}

// A first line with five cells gives five columns, and the short line after it is padded with
// empty cells. The grid does not go below two columns, even for lines of one cell or an empty
// clipboard. With no old text in the grid, the paste asks nothing.
TEST(TableRoundTrip, PasteSpreadsheet)
{
    struct Case {
        const char* clip;
        std::vector<QStringList> rows;  // the filled rows from row 0
        int cols;
    };
    const std::vector<Case> cases{
        {"1\t2\r\n3\t4", {{"1", "2"}, {"3", "4"}}, 2},
        {"1\t2\r\n3\t4\r\n", {{"1", "2"}, {"3", "4"}}, 2},
        {"a\r\n\r\nb", {{"a", ""}}, 2},  // the empty middle line is an empty row 1
        {"a\tb\tc\td\te\r\nf", {{"a", "b", "c", "d", "e"}, {"f", "", "", "", ""}}, 5},
        {"x\ny\n", {{"x", ""}, {"y", ""}}, 2},
        {"", {}, 2},
    };
    for (const Case& c : cases) {
        TableBuilderSession t;
        TableBuilder& b = t.open();
        t.shell.clipboard = c.clip;
        b.pasteSpreadsheet();
        EXPECT_EQ(filledRows(b), c.rows) << c.clip;
        EXPECT_EQ(b.Thegrid.cols(), c.cols) << c.clip;
        EXPECT_EQ(b.Collist, QString::number(c.cols)) << c.clip;
        EXPECT_TRUE(t.shell.messages.empty()) << c.clip;
    }
    // The loop above cannot see b, since filledRows stops at the empty row 1, so row 2 is looked
    // at directly here. Text1 shows the first pasted cell afterwards.
    TableBuilderSession t;
    TableBuilder& b = t.open();
    t.shell.clipboard = "a\r\n\r\nb";
    b.pasteSpreadsheet();
    EXPECT_EQ(b.Thegrid.textAt(2, 0), "b");
    EXPECT_EQ(b.Thegrid.rowHeight(2), 600);
    EXPECT_EQ(b.Text1, "a");
}

// With No, the two pasted rows go on top and the old row moves down to row 2. The grid stays four
// columns wide, so the pasted rows end in two empty cells. With Yes, the old cells are gone and
// the grid has the two columns of the clipboard.
TEST(TableRoundTrip, PasteAfterNoKeepsTheOldCellsBelowWithAllTheirColumns)
{
    for (int answer : {Msg::No, Msg::Yes}) {
        TableBuilderSession t;
        TableBuilder& b = t.open();
        fill(b, {{"o1", "o2", "o3", "o4"}});
        t.shell.clipboard = "p\tq\r\nr\ts";
        // The answer has to be queued before the paste, because the question is asked and answered
        // inside that call.
        t.shell.answerNextMessage(answer);
        b.pasteSpreadsheet();
        ASSERT_EQ(t.shell.messages.size(), 1u);
        if (answer == Msg::No) {
            EXPECT_EQ(filledRows(b), (std::vector<QStringList>{{"p", "q", "", ""}, {"r", "s", "", ""},
                                                               {"o1", "o2", "o3", "o4"}}));
            EXPECT_EQ(b.Collist, "4");
        } else {
            EXPECT_EQ(filledRows(b), (std::vector<QStringList>{{"p", "q"}, {"r", "s"}}));
            EXPECT_EQ(b.Thegrid.rows(), 26);
        }
    }
}

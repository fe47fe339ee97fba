// SPDX-License-Identifier: GPL-3.0-or-later
#include "builders/tablereader.h"

#include <QFile>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The name is relative to the builders folder of the fixtures, and the bytes are read as UTF-8. If
// the file cannot be opened, the test fails and goes on with an empty text.
QString fixture(const char* name)
{
    QFile f(QStringLiteral(TAGLOOM_FIXTURES_DIR "/builders/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(f.readAll());
}

// The rows as cell lists; a row without TD tags shows as {"<empty>"}.
std::vector<QStringList> rowsOf(const TableReading& t)
{
    std::vector<QStringList> out;
    for (const auto& r : t.rows)
        out.push_back(r.hasCells ? r.cells : QStringList{"<empty>"});
    return out;
}

}  // namespace

// Blanks inside the names TD and TR go too, while the letter case stays. The change is not limited
// to real tags: in "a > b <  < c" the blank before ">" and the blanks after each "<" are dropped.
// A "<" directly followed by other text, as in "a <b", is left as it is.
TEST(TableReader, NormalisationDropsBlanksAfterOpeningsAndBeforeClosings)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const std::vector<Case> cases{
        {"<  TD  >a</ td >", "<TD>a</td>"},
        {"< / TR>", "</TR>"},
        {"</T D>x<T  D>", "</TD>x<TD>"},
        {"<t r>", "<tr>"},
        {"a > b <  < c", "a> b <<c"},
        {"<\tTD>\r\n >", "<\tTD>\r\n>"},  // only blanks count
        {"if a <b then", "if a <b then"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TableText::normalizeTags(c.in), QString(c.out)) << c.in;
}

// A missing value and a zero are different results. CELLSPACING= with nothing behind it reads as
// "0", but a tag without CELLSPACING gives no value. For the border, a bare BORDER reads as
// "Default", WIDTH without BORDER gives "None", and a plain TABLE tag sets nothing.
TEST(TableReader, TableTagAttributes)
{
    struct Case {
        const char* text;
        std::optional<QString> border, width, spacing, padding;
    };
    // Stands for an attribute about which the reading says nothing, as opposed to one that was
    // read as "0" or "None".
    const std::nullopt_t keep = std::nullopt;
    const std::vector<Case> cases{
        {"<TABLE WIDTH=\"80%\" BORDER=2 CELLSPACING=3 CELLPADDING=4 >", "2", "80", "3", "4"},
        {"<TABLE WIDTH=50% BORDER=0 CELLSPACING= CELLPADDING= >", "0", "50", "0", "0"},
        {"<TABLE>", keep, keep, keep, keep},
        {"<TABLE BORDER WIDTH=400>", "Default", "400", keep, keep},
        {"<TABLE WIDTH=\"75%\">", "None", "75", keep, keep},
        {"<table border=\"5\" width = 33 >", "5", "33", keep, keep},
        {"<TABLE BORDER='1' WIDTH='60%' CELLSPACING=\"2\" CELLPADDING = '3'>", "1", "60", "2", "3"},
        {"<TABLE WIDTH>x=12</TABLE>", "None", "12", keep, keep},
        {"<TABLE WIDTH CELLSPACING>", "None", keep, keep, keep},
        {"<TABLE BORDER=-1 WIDTH=\"\">", "-1", "0", keep, keep},
        // A later tag's BORDER counts: the searches run over the rest of the selection.
        {"<TABLE WIDTH=10><TR><TD><IMG BORDER=7></TD></TR>", "7", "10", keep, keep},
    };
    // The value is looked for beyond the end of the tag as well: in "WIDTH>x=12" the 12 behind the
    // next equals sign becomes the width. The case text is the failure message, since the rows
    // have no names.
    for (const Case& c : cases) {
        const TableReading t = TableText::readTable(c.text);
        EXPECT_TRUE(t.hasTable) << c.text;
        EXPECT_EQ(t.border, c.border) << c.text;
        EXPECT_EQ(t.width, c.width) << c.text;
        EXPECT_EQ(t.spacing, c.spacing) << c.text;
        EXPECT_EQ(t.padding, c.padding) << c.text;
    }
    // Rows alone do not make a table; the opening TABLE tag has to be in the text.
    EXPECT_FALSE(TableText::readTable("<TR><TD>a</TD>\r\n</TR>").hasTable);
    EXPECT_TRUE(TableText::readTable("<center><TABLE>").centered);
    EXPECT_FALSE(TableText::readTable("<TABLE>").centered);
}

// lastCount is the cell count of the last row, not of the widest: five cells followed by three
// give 3. A row without TD cells still takes its place in the list, and a row whose end tag is
// missing is not counted, which leaves no rows and a count of 0.
TEST(TableReader, RowShapes)
{
    struct Case {
        const char* what;
        QString text;
        std::vector<QStringList> rows;
        int lastCount;
    };
    const QString head = "<TABLE>\r\n";
    // In "last end tag left out" the end of the row also ends cell b, and the line break before it
    // is not part of the text. In "cell end never closed" the first ">" after the broken end of a
    // belongs to the next TD tag, so b does not become a cell.
    const std::vector<Case> cases{
        {"own layout", head + "<TR>\r\n\t<TD>a</TD><TD ALIGN=RIGHT>b</TD>\r\n</TR>\r\n</TABLE>", {{"a", "b"}}, 2},
        {"one-line row", head + "<TR><TD>a</TD><TD>b</TD></TR>\r\n</TABLE>", {{"a", "b"}}, 2},
        {"one-line rows, text after the cells",
         head + "<TR><TD>a</TD><TD>b</TD><!-- x --></TR><TR><TD>c</TD><TD>d</TD></TR>", {{"a", "b"}, {"c", "d"}}, 2},
        {"last end tag left out", head + "<TR><TD>a</TD><TD>b\r\n</TR>", {{"a", "b"}}, 2},
        {"header cells", head + "<TR>\r\n\t<TH>h</TH>\r\n</TR>\r\n<TR>\r\n\t<TD>x</TD>\r\n</TR>",
         {{"<empty>"}, {"x"}}, 1},
        {"5 then 3",
         head + "<TR>\r\n\t<TD>1</TD><TD>2</TD><TD>3</TD><TD>4</TD><TD>5</TD>\r\n</TR>\r\n"
                "<TR>\r\n\t<TD>6</TD><TD>7</TD><TD>8</TD>\r\n</TR>",
         {{"1", "2", "3", "4", "5"}, {"6", "7", "8"}}, 3},
        {"lower case", head + "<tr>\r\n\t<td>a</td><td>b</td>\r\n</tr>", {{"a", "b"}}, 2},
        {"TR closed too soon", head + "<TR></TR><TR>\r\n\t<TD>q</TD>\r\n</TR>", {{"<empty>"}, {"q"}}, 1},
        {"no row end", head + "<TR>\r\n\t<TD>a</TD>\r\n", {}, 0},
        {"cell end without >", head + "<TR>\r\n\t<TD>a</TD\r\n><TD>b</TD>\r\n</TR>", {{"a", "b"}}, 2},
        {"cell end never closed", head + "<TR>\r\n\t<TD>a</TD<TD>b</TD</TD\r\n</TR>", {{"a"}}, 1},
    };
    for (const Case& c : cases) {
        const TableReading t = TableText::readTable(c.text);
        EXPECT_EQ(rowsOf(t), c.rows) << c.what;
        EXPECT_EQ(t.lastCount, c.lastCount) << c.what;
    }
}

// Tags inside a cell remain part of its text, as in "two <BR>". The spacing must stay unset here
// and not turn into "0".
TEST(TableReader, HandWrittenTableWithBlanksAndLowerCase)
{
    const TableReading t = TableText::readTable(fixture("handwritten-table.htm"));
    EXPECT_EQ(rowsOf(t), (std::vector<QStringList>{{"one", "two <BR>"}, {"three", "four"}}));
    EXPECT_EQ(t.border, "3");
    EXPECT_EQ(t.width, "60");
    EXPECT_EQ(t.padding, "2");
    EXPECT_EQ(t.spacing, std::nullopt);
}

TEST(TableReader, MalformedRowsAndCellEndsTerminate)
{
    // A "</TD" broken before its ">", a "</TR>" right behind its "<TR", stray "</TR>"s.
    const TableReading t = TableText::readTable(fixture("malformed-table.htm"));
    // The three rows without cells stay between the filled ones, so c and d are in row 4. A reader
    // that did not move past a broken tag would hang in this test and not merely fail a
    // comparison.
    const std::vector<QStringList> expected{
        {"a", "b"},
        {"<empty>"},
        {"<empty>"},
        {"<empty>"},
        {"c", "d"},
    };
    EXPECT_EQ(rowsOf(t), expected);
    EXPECT_EQ(t.lastCount, 2);
}

// A line end closes a line and does not open another, so a final one adds nothing: "\r\n" is one
// empty line, while an empty text has none. Empty lines in the middle are kept. Both kinds of line
// end are accepted, and tabs are left in place for the caller to split.
TEST(TableReader, SpreadsheetLines)
{
    using L = QStringList;
    EXPECT_EQ(TableText::spreadsheetLines("1\t2\r\n3\t4"), L({"1\t2", "3\t4"}));
    EXPECT_EQ(TableText::spreadsheetLines("1\t2\r\n3\t4\r\n"), L({"1\t2", "3\t4"}));
    EXPECT_EQ(TableText::spreadsheetLines("a\r\n\r\nb"), L({"a", "", "b"}));
    EXPECT_EQ(TableText::spreadsheetLines("a\nb\n"), L({"a", "b"}));
    EXPECT_EQ(TableText::spreadsheetLines(""), L());
    EXPECT_EQ(TableText::spreadsheetLines("\r\n"), L({""}));
}

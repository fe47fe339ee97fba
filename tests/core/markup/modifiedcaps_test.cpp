// SPDX-License-Identifier: GPL-3.0-or-later
#include "markupfixture.h"

#include "markup/modifiedcaps.h"

namespace {
// One word group at level 5: first character, the rest.
QString g5(const QString& head, const QString& rest)
{
    return "<FONT SIZE=5>" + head + "<FONT SIZE=4>" + rest + "</FONT></FONT> ";
}
} // namespace

TEST(ModifiedCaps, WordsAreUpperCasedAndSplitOnSpacesOnly)
{
    struct Case {
        const char* selected;
        QString expected;
    } cases[] = {
        {"Hello world", g5("H", "ELLO") + g5("W", "ORLD")},
        {"mIxEd", g5("M", "IXED")},
        {"a", g5("A", "")},
        // A space in front gives an empty group first; runs of spaces and trailing ones collapse.
        {" go", g5("", "") + g5("G", "O")},
        {"   ", g5("", "")},
        {"go   on  ", g5("G", "O") + g5("O", "N")},
        // Line ends and tabs do not separate words.
        {"one\r\ntwo\tx", g5("O", "NE\r\nTWO\tX")},
        // Whole characters: accented, outside the basic plane, with a combining mark.
        {"été", g5("É", "TÉ")},
        {"𐐨𐐩 z", g5("𐐀", "𐐁") + g5("Z", "")},
        {"e\u0301cole", g5("E\u0301", "COLE")},
        {"\r\nx", g5("\r\n", "X")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modifiedCaps(QString::fromUtf8(c.selected), 5), c.expected) << c.selected;
}

TEST_F(MarkupTest, ModifiedCapsEntriesUseTheirLevels)
{
    const char* expected[] = {
        "x <FONT SIZE=5>H<FONT SIZE=4>I</FONT></FONT>  y",
        "x <FONT SIZE=6>H<FONT SIZE=5>I</FONT></FONT>  y",
        "x <FONT SIZE=7>H<FONT SIZE=6>I</FONT></FONT>  y",
    };
    for (int i = 0; i < 3; ++i) {
        load("x hi y", 2, 2);
        s().setModified(s().ActiveDocument, false);
        t.run(QString("mnuModCapSub(%1)").arg(i));
        EXPECT_EQ(text().text(), expected[i]);
        EXPECT_EQ(text().selStart(), int(strlen(expected[i])) - 2); // before " y"
        EXPECT_FALSE(modified());
    }
    EXPECT_TRUE(t.shell.messages.empty());
}

TEST_F(MarkupTest, ModifiedCapsNeedsASelection)
{
    load("hi", 0, 0);
    t.run("mnuModCapSub(1)");
    expectOnlySelectMessage();
    EXPECT_EQ(text().text(), "hi");
}

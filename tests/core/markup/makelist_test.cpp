// SPDX-License-Identifier: GPL-3.0-or-later
#include "markupfixture.h"

#include "markup/makelist.h"

TEST(ComposeList, EveryNonEmptyLineBecomesAnItem)
{
    struct Case {
        const char* selected;
        const char* expected;
    } cases[] = {
        {"apple\r\npear", "<UL> \r\n<LI> apple\r\n<LI> pear\r\n</UL>"},
        {"apple\r\n\r\npear", "<UL> \r\n<LI> apple\r\n<LI> pear\r\n</UL>"},
        {"apple", "<UL> \r\n<LI> apple\r\n</UL>"},
        // Spaces stay inside their item; a line of spaces is an item.
        {" a \r\n   ", "<UL> \r\n<LI>  a \r\n<LI>    \r\n</UL>"},
        // The final line end is consumed.
        {"apple\r\n", "<UL> \r\n<LI> apple\r\n</UL>"},
        // Only line ends, or nothing: a list with no items.
        {"\r\n\r\n", "<UL> \r\n\r\n</UL>"},
        {"", "<UL> \r\n\r\n</UL>"},
        {"<LI>x", "<UL> \r\n<LI> <LI>x\r\n</UL>"},
        // A lone LF is no line end; a lone CR ends its line and keeps what follows.
        {"a\nb", "<UL> \r\n<LI> a\nb\r\n</UL>"},
        {"a\rb", "<UL> \r\n<LI> a\r\n<LI> b\r\n</UL>"},
        {"a\n\r\n", "<UL> \r\n<LI> a\n\r\n</UL>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(composeList(c.selected, "UL", "UL"), c.expected) << c.selected;
}

TEST_F(MarkupTest, ListEntriesWriteTheirTagsAroundTheLines)
{
    struct Case {
        const char* entry;
        const char* opening;
        const char* closing;
    } cases[] = {
        {"mnuListBullet", "UL", "UL"},       {"mnuListNumber", "OL TYPE=1", "OL"},
        {"mnuListAlpha", "OL TYPE=A", "OL"}, {"listsmallchar", "OL TYPE=a", "OL"},
        {"mnuListRoman", "OL TYPE=I", "OL"}, {"mnuListRomanSmall", "OL TYPE=i", "OL"},
    };
    for (const Case& c : cases) {
        load("x\r\napple\r\npear\r\ny", 3, 13); // "apple\r\npear\r\n"
        s().setModified(s().ActiveDocument, false);
        t.run(c.entry);
        const QString list = QString("<%1> \r\n<LI> apple\r\n<LI> pear\r\n</%2>").arg(c.opening, c.closing);
        EXPECT_EQ(text().text(), "x\r\n" + list + "y") << c.entry;
        EXPECT_EQ(text().selStart(), 3 + list.size());
        EXPECT_FALSE(modified());
    }
    EXPECT_TRUE(t.shell.messages.empty());
}

TEST_F(MarkupTest, OnlySmallAlphaListsWithoutASelection)
{
    for (const char* entry : {"mnuListBullet", "mnuListNumber", "mnuListAlpha", "mnuListRoman", "mnuListRomanSmall"}) {
        t.shell.messages.clear();
        load("ab", 1, 0);
        t.run(entry);
        expectOnlySelectMessage();
        EXPECT_EQ(text().text(), "ab") << entry;
    }
    t.shell.messages.clear();
    t.run("listsmallchar");
    EXPECT_EQ(text().text(), "a<OL TYPE=a> \r\n\r\n</OL>b");
    EXPECT_TRUE(t.shell.messages.empty());

    // Without a text box to reach, it does nothing at all.
    t.shell.frameDesignerActive = true;
    t.run("listsmallchar");
    EXPECT_EQ(text().text(), "a<OL TYPE=a> \r\n\r\n</OL>b");
    EXPECT_TRUE(t.shell.messages.empty());
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testsession.h"

#include "documents/newdocument.h"
#include "interfaces/editbuffer.h"

#include <gtest/gtest.h>

// Checks what New makes of a title, first through the skeleton text alone, then through the menu
// command and its title form in a scripted session. Each session test starts afresh, and its first
// new page gets number 1. A handler set with onForm stands in for the user while the command runs:
// it can type a title, close the form or note what the form holds.
TEST(PageSkeleton, IsNineLinesAroundTheTitle)
{
    EXPECT_EQ(pageSkeleton("Home"), "<HTML>\r\n<HEAD>\r\n<TITLE>Home</TITLE>\r\n</HEAD>\r\n<BODY>\r\n"
                                    "<A NAME = \"TOP\"> </A> \r\n\r\n</BODY> \r\n</HTML>\r\n");
    EXPECT_EQ(pageSkeleton("").size(), 95);
}

TEST(NewDocument, TitleGivesTextCaretAndFlag)
{
    // The caret lands two characters before the first closing BODY tag. Without a title that tag
    // starts at offset 76, giving 74, the blank line. In the fifth row the title starts at 23 and
    // its own tag at 24, giving 22. The flag goes on from 16 characters.
    const struct {
        QString title;
        int length;
        int caret;
        bool modified;
    } cases[] = {
        {"", 95, 74, false},
        {QString(15, 'x'), 110, 89, false},
        {QString(16, 'x'), 111, 90, true},
        {QString(70, 'x'), 165, 144, true},  // the 60-character advice is not enforced
        {"a</BODY>b", 104, 22, false},       // caret three before the title's own </BODY>
        {"  spaced  ", 105, 84, false},      // kept exactly as typed
    };
    for (const auto& c : cases) {
        TestSession t;
        Session& s = t.start();
        const int n = t.newDocument(c.title);
        EXPECT_EQ(n, 1);
        EXPECT_EQ(t.text().text(), pageSkeleton(c.title));
        EXPECT_EQ(t.text().length(), c.length) << c.title.toStdString();
        EXPECT_EQ(t.text().selStart(), c.caret) << c.title.toStdString();
        EXPECT_EQ(s.isModified(n), c.modified) << c.title.toStdString();
    }
}

TEST(NewDocument, SwitchesEntriesOnAndGivesTheEditorFont)
{
    TestSession t;
    t.settings->write("Fonts", "Name", "DejaVu Sans Mono");
    t.settings->write("Fonts", "Size", "12");
    Session& s = t.start();
    t.newDocument("x");
    EXPECT_TRUE(s.controls().isEnabled("mnuSaveas"));
    EXPECT_TRUE(s.controls().isEnabled("mnuPrint"));
    // Save stays off while the page has no file; Save As gives it one.
    EXPECT_FALSE(s.controls().isEnabled("mnuSave"));
    EXPECT_TRUE(s.controls().isEnabled("mnuFormat"));
    EXPECT_TRUE(s.controls().isVisible("Thebutton(9)"));
    EXPECT_EQ(t.window(1)->textFont(), (FontSpec{"DejaVu Sans Mono", 12, false}));
    EXPECT_EQ(t.shell.formsShown, QStringList{"Inputform2"});
}

TEST(NewDocument, CloseLeavesAnEmptyUntitledWindowAndStillOffersTheCommands)
{
    TestSession t;
    Session& s = t.start();
    t.shell.onForm("Inputform2", [](FormModel& f) { static_cast<TitleDialog&>(f).close(); });
    t.run("mnuNew");
    EXPECT_EQ(s.ActiveDocument, 1);
    EXPECT_EQ(t.text().text(), "");
    EXPECT_EQ(t.window(1)->caption(), "Untitled");
    EXPECT_FALSE(s.isModified(1));
    EXPECT_TRUE(s.controls().isEnabled("mnuEdit"));
    EXPECT_TRUE(s.controls().isVisible("Thebutton2(0)"));
}

TEST(NewDocument, EachOpeningStartsWithAnEmptyTitle)
{
    TestSession t;
    t.start();
    QStringList seen;
    t.shell.onForm("Inputform2", [&seen](FormModel& f) {
        auto& d = static_cast<TitleDialog&>(f);
        seen << d.TextInputbox;
        d.TextInputbox = "typed";
        d.ok();
    });
    t.run("mnuNew");
    t.run("mnuNew");
    EXPECT_EQ(seen, (QStringList{"", ""}));
}

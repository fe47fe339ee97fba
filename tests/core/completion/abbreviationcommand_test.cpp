// SPDX-License-Identifier: GPL-3.0-or-later
#include "../markup/markupfixture.h"

#include "completion/abbreviationcommand.h"

// Runs the menu command for abbreviations on a page loaded into the editor fixture and checks
// text, caret, modified flag and beeps. It either replaces the abbreviation as one undoable change
// or beeps and leaves the page alone.
class ExpandAbbreviationTest : public MarkupTest {};

TEST_F(ExpandAbbreviationTest, ReplacesTheAbbreviationBeforeTheCaretInOneUndoStep)
{
    const QString page = QStringLiteral("<BODY>\r\n  <P>ul>li*2\r\n</BODY>");
    // Just after the "2", the end of the abbreviation.
    const int caret = int(page.indexOf(u'2')) + 1;
    load(page, caret, 0);
    // Cleared after loading, so the flag checked below can only come from the command.
    s().setModified(s().ActiveDocument, false);
    t.run("mnuExpandAbbreviation");
    EXPECT_EQ(text().text(), QStringLiteral("<BODY>\r\n  <P><ul>\r\n    <li></li>\r\n    <li></li>\r\n  </ul>\r\n</BODY>"));
    EXPECT_EQ(text().text().mid(text().selStart(), 5), QStringLiteral("</li>"));
    EXPECT_EQ(text().selLength(), 0);
    EXPECT_TRUE(modified());
    EXPECT_EQ(t.shell.beeps, 0);
    // A single undo must bring back the whole page.
    text().undo();
    EXPECT_EQ(text().text(), page);
}

TEST_F(ExpandAbbreviationTest, NoAbbreviationOrASelectionBeepsAndChangesNothing)
{
    struct Case {
        const char* page;
        int caret;
        int selected;
    } cases[] = {
        {"text ", 5, 0},     // a blank before the caret
        {"p>", 2, 0},        // does not parse
        {"<a href=\"x", 10, 0}, // inside a tag
        {"ul>li", 5, 0},     // a selection is never replaced
    };
    // Turns the last case into a selection of all five characters.
    cases[3].caret = 0, cases[3].selected = 5;
    for (const Case& c : cases) {
        const QString page = QString::fromUtf8(c.page);
        load(page, c.caret, c.selected);
        s().setModified(s().ActiveDocument, false);
        // The counter runs on through the cases, so the beep is measured against its value before
        // the command.
        const int beeps = t.shell.beeps;
        t.run("mnuExpandAbbreviation");
        EXPECT_EQ(text().text(), page) << c.page;
        EXPECT_EQ(t.shell.beeps, beeps + 1) << c.page;
        EXPECT_FALSE(modified()) << c.page;
    }
}

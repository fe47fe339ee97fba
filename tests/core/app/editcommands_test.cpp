// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testsession.h"

#include "app/memoryeditbuffer.h"
#include "interfaces/editbuffer.h"
#include "interfaces/tooltipcontrol.h"

#include <gtest/gtest.h>

namespace {

// Counts the calls, so a test can tell that opening the Edit menu hides the tooltip once.
struct CountingTooltip : TooltipControl {
    int hides = 0;
    void hide() override { ++hides; }
};

// Each test starts with one open page holding "one two three" and its modified flag clear.
struct EditCommands : ::testing::Test {
    CountingTooltip tooltip;  // outlives the session that calls it
    TestSession t;
    int doc = 0;

    void SetUp() override
    {
        t.start();
        t.s().setTooltip(&tooltip);
        doc = t.newDocument("page");
        t.text().setText("one two three");
        // Comes last, after the window is opened and filled, so that a flag found set later comes
        // from the command under test.
        t.s().setModified(doc, false);
    }
    // In the starting text, 4 and 3 select "two".
    void select(int start, int length)
    {
        t.text().setSelStart(start);
        t.text().setSelLength(length);
    }
    bool enabled(const char* name) { return t.s().controls().isEnabled(name); }
};

// Running mnuEdit stands for opening the menu, and the item states are worked out at that moment.
TEST_F(EditCommands, OpeningTheMenuSetsStatesThatHoldUntilItOpensAgain)
{
    t.shell.clipboard.clear();
    t.run("mnuEdit");
    EXPECT_FALSE(enabled("mnuUndo")); // assigning the text forgot the undo step
    EXPECT_FALSE(enabled("mnuCut"));
    EXPECT_FALSE(enabled("mnuCopy"));
    EXPECT_FALSE(enabled("mnuPaste"));
    EXPECT_EQ(tooltip.hides, 1);

    select(4, 3);
    // Replacing "two" through the selection leaves an undo step, which assigning the whole text
    // does not.
    t.text().setSelText("2");
    select(0, 3);
    t.shell.clipboard = "clip";
    // There is now a selection and a filled clipboard, but the states are still those of the last
    // opening.
    EXPECT_FALSE(enabled("mnuCut"));
    EXPECT_FALSE(enabled("mnuPaste"));

    t.run("mnuEdit");
    EXPECT_TRUE(enabled("mnuUndo"));
    EXPECT_TRUE(enabled("mnuCut"));
    EXPECT_TRUE(enabled("mnuCopy"));
    EXPECT_TRUE(enabled("mnuPaste"));
}

TEST_F(EditCommands, WithTheFramesDesignerInFrontUndoIsOfferedAndCutCopyAreNot)
{
    // With this selection Cut and Copy would be enabled if the page were in front, so their being
    // off comes from the designer.
    select(0, 3);
    t.shell.frameDesignerActive = true;
    t.run("mnuEdit");
    EXPECT_TRUE(enabled("mnuUndo"));
    EXPECT_FALSE(enabled("mnuCut"));
    EXPECT_FALSE(enabled("mnuCopy"));
}

TEST_F(EditCommands, CutCopyAndPasteThroughTheClipboard)
{
    struct Case {
        const char* command;
        int selStart, selLength;
        const char* text;
        const char* clipboard;
        bool modified;
    };
    // Cutting 4+3 takes "two" and leaves the spaces on both sides, hence two in "one  three". Cut
    // or Copy with nothing selected empties the clipboard, replacing "old" with "". Paste replaces
    // the selection, or inserts at the caret when the length is 0, and the paste rows expect the
    // modified flag to stay clear.
    const Case cases[] = {
        {"mnuCut", 4, 3, "one  three", "two", true},
        {"mnuCut", 4, 0, "one two three", "", true}, // nothing selected: still marks modified
        {"popcut", 0, 4, "two three", "one ", true},
        {"mnuCopy", 4, 3, "one two three", "two", false},
        {"mnuCopy", 4, 0, "one two three", "", false},
        {"Thebutton(4)", 8, 5, "one two three", "three", false},
        {"mnuPaste", 4, 3, "one old three", "old", false},
        {"poppaste", 0, 0, "oldone two three", "old", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " " << c.selStart << "+" << c.selLength);
        // Text, flag and clipboard are set anew for each row, since the row before may have
        // changed all three.
        t.text().setText("one two three");
        t.s().setModified(doc, false);
        t.shell.clipboard = "old";
        select(c.selStart, c.selLength);
        t.run(c.command);
        EXPECT_EQ(t.text().text(), c.text);
        EXPECT_EQ(t.shell.clipboard, c.clipboard);
        EXPECT_EQ(t.s().isModified(doc), c.modified);
    }
}

TEST_F(EditCommands, CommandsActOnTheFocusedControl)
{
    MemoryEditBuffer other("field");
    other.setSelStart(0);
    other.setSelLength(5);
    t.shell.focusOverride = &other;
    // The page has a selection too, so a cut that went to the page instead of the focused control
    // would show in its text and on the clipboard.
    select(0, 3);
    t.run("mnuCut");
    EXPECT_EQ(t.shell.clipboard, "field");
    EXPECT_EQ(other.text(), "");
    EXPECT_EQ(t.text().text(), "one two three");
}

// With a text control, Cut and Copy would empty the clipboard when nothing is selected. Here there
// is no control to read from, so "keep" must survive and the page stays unmodified.
TEST_F(EditCommands, WithoutATextControlCutAndCopyLeaveTheClipboard)
{
    t.shell.frameDesignerActive = true; // no focused text box either
    t.shell.clipboard = "keep";
    t.run("mnuCut");
    t.run("mnuCopy");
    t.run("mnuPaste");
    t.run("mnuUndo");
    t.run("mnuSelectAll");
    EXPECT_EQ(t.shell.clipboard, "keep");
    EXPECT_FALSE(t.s().isModified(doc));
}

// The second undo takes back the first, so the pasted text returns. Position 13 is the end of "one
// two three", where " four" is added.
TEST_F(EditCommands, UndoTwiceRestoresTheStateBeforeTheFirstUndo)
{
    select(13, 0);
    t.shell.clipboard = " four";
    t.run("mnuPaste");
    t.run("mnuUndo");
    EXPECT_EQ(t.text().text(), "one two three");
    t.run("mnuUndo");
    EXPECT_EQ(t.text().text(), "one two three four");
    EXPECT_FALSE(t.s().isModified(doc));
}

// The CR LF pair counts as part of the text and is selected whole.
TEST_F(EditCommands, SelectAllSelectsTheWholeText)
{
    t.text().setText("a\r\nb");
    t.run("mnuSelectAll");
    EXPECT_EQ(t.text().selStart(), 0);
    EXPECT_EQ(t.text().selText(), "a\r\nb");
}

} // namespace

// Text copied from Linux programs ends its lines with LF: the page gets CR LF, as its own
// lines have, so a save never writes mixed line ends. Other controls get the text as it is.
TEST_F(EditCommands, PasteGivesThePageItsOwnLineEnds)
{
    // Selects the space after "one", which the paste replaces. A lone LF, a lone CR and a CR LF
    // each become one CR LF, so the pair already in the clipboard is not doubled. The conversion
    // is made on the way into the page, and the clipboard keeps its own line ends.
    select(3, 1);
    t.shell.clipboard = "\na\nb\rc\r\nd\n";
    t.run("mnuPaste");
    EXPECT_EQ(t.text().text(), "one\r\na\r\nb\r\nc\r\nd\r\ntwo three");
    EXPECT_EQ(t.shell.clipboard, "\na\nb\rc\r\nd\n");

    MemoryEditBuffer other("");
    t.shell.focusOverride = &other;
    t.run("mnuPaste");
    EXPECT_EQ(other.text(), "\na\nb\rc\r\nd\n");
}

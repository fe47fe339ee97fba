// SPDX-License-Identifier: GPL-3.0-or-later
#include "markupfixture.h"

#include "app/rgbtriplet.h"
#include "markup/fontcolorform.h"
#include "app/subsystems.h"

// Checks how a picked colour becomes the value of a FONT tag: first the conversion to six hex
// digits alone, then the form opened by mnuFontColor. A pick fills the box and is remembered as
// the starting colour of the next dialog; ok then reads the box, not the pick, and writes into the
// active document. The dialog's answer has to be scripted before colorsel runs.
TEST(RGBTriplet, ReordersTheValueRedFirst)
{
    // Red sits in the lowest byte: 0x123456 holds red 56, green 34 and blue 12, which gives
    // 563412. The last case is a negative int whose top byte must not show in the text.
    struct Case {
        int color;
        const char* triplet;
    } cases[] = {
        {0x000000, "000000"}, {0x0000FF, "FF0000"}, {0x00FF00, "00FF00"}, {0xFF0000, "0000FF"},
        {0x123456, "563412"}, {0x0A0B0C, "0C0B0A"}, {0x00000F, "0F0000"}, {int(0x80FFFFFFu), "FFFFFF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RGBTriplet(c.color), c.triplet) << std::hex << c.color;
}

class FontColorTest : public MarkupTest {
protected:
    FontColorForm& form() { return s().subsystems().fontColorForm(); }
    void pick(int color)
    {
        t.shell.scriptNextDialog([color](CommonDialog& d) {
            d.Color = color;
            return 0;
        });
        form().colorsel();
    }
};

TEST_F(FontColorTest, PickedRedAroundTheSelectionMarksTheDocumentModified)
{
    load("Big Sale today", 4, 4);
    s().setModified(s().ActiveDocument, false);
    t.run("mnuFontColor");
    EXPECT_EQ(t.shell.formsShown.last(), "Fontcolor");
    EXPECT_TRUE(form().isShown());

    pick(0x0000FF);
    EXPECT_EQ(form().Colorbox, "FF0000");
    EXPECT_EQ(form().ColorboxForeColor, 0x0000FF);
    // before is the dialog as it stood ahead of the scripted answer, so its Color is still 0
    // although the pick set 0x0000FF.
    const auto& run = t.shell.dialogRuns.back();
    EXPECT_EQ(run.action, CommonDialog::Action::Color);
    EXPECT_TRUE(run.before.CancelError);
    EXPECT_EQ(run.before.Flags, 1);
    EXPECT_EQ(run.before.Color, 0); // black at first

    form().ok();
    EXPECT_EQ(text().text(), "Big <FONT COLOR=\"#FF0000\">Sale</FONT> today");
    EXPECT_TRUE(modified());
    EXPECT_FALSE(form().isShown());
}

TEST_F(FontColorTest, CancelKeepsTheBoxAndTheNextPickStartsFromTheLastColour)
{
    t.run("mnuFontColor");
    pick(0x00FF00);
    t.shell.cancelNextDialog();
    form().colorsel();
    EXPECT_EQ(form().Colorbox, "00FF00");
    EXPECT_EQ(t.shell.dialogRuns.back().before.Color, 0x00FF00);
}

TEST_F(FontColorTest, TheBoxAsTypedWithoutSpacesEmptyBoxesAndSelectionsAccepted)
{
    // Outer spaces go, letter case stays, and an empty box is accepted and gives a bare #. With
    // length 0 the tag pair lands at the caret, ahead of Sale.
    struct Case {
        const char* box;
        int selLength;
        const char* expected;
    } cases[] = {
        {"  00ff00 ", 4, "<FONT COLOR=\"#00ff00\">Sale</FONT>"},
        {"", 4, "<FONT COLOR=\"#\">Sale</FONT>"},
        {"112233", 0, "<FONT COLOR=\"#112233\"></FONT>Sale"},
    };
    for (const Case& c : cases) {
        load("Sale", 0, c.selLength);
        t.run("mnuFontColor");
        form().Colorbox = c.box;
        form().ok();
        EXPECT_EQ(text().text(), c.expected) << c.box;
    }
    EXPECT_TRUE(t.shell.messages.empty());
}

TEST_F(FontColorTest, OkWritesIntoTheDocumentActiveAtThatMoment)
{
    const int first = s().ActiveDocument;
    t.run("mnuFontColor");
    pick(0xFF0000);
    const int second = t.newDocument("Second");
    t.text().setText("x");
    t.text().setSelLength(1);
    // Both flags are cleared after the setup, so a flag found set later comes from ok.
    s().setModified(first, false);
    s().setModified(second, false);
    form().ok();
    EXPECT_EQ(t.window(second)->textbox().text(), "<FONT COLOR=\"#0000FF\">x</FONT>");
    EXPECT_TRUE(s().isModified(second));
    EXPECT_FALSE(s().isModified(first));
}

TEST_F(FontColorTest, UnloadingForgetsTheBoxAndTheLastColour)
{
    t.run("mnuFontColor");
    pick(0x123456);
    form().close();
    EXPECT_FALSE(form().isShown());
    t.run("mnuFontColor");
    EXPECT_EQ(form().Colorbox, "");
    EXPECT_FALSE(form().ColorboxForeColor.has_value());
    // Cancelled because only the starting colour matters here: 0 again, not the 0x123456 picked
    // before the close.
    t.shell.cancelNextDialog();
    form().colorsel();
    EXPECT_EQ(t.shell.dialogRuns.back().before.Color, 0);
}

TEST_F(FontColorTest, NeedsNoSelectionToOpen)
{
    load("abc", 1, 0);
    t.shell.frameDesignerActive = true;
    t.run("mnuFontColor");
    EXPECT_TRUE(form().isShown());
    EXPECT_TRUE(t.shell.messages.empty());
}

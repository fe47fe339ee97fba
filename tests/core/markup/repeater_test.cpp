// SPDX-License-Identifier: GPL-3.0-or-later
#include "markupfixture.h"

#include "markup/repeater.h"
#include "app/subsystems.h"

// Checks the Repeater, which takes a sample of tags apart and puts the two parts around later
// selections. parseRepeaterSample does the split, mnuSetTemplate asks for confirmation and stores
// the parts in the session's RepeaterState, and the two use entries read them from there. The
// answer to the confirmation has to be queued before mnuSetTemplate runs.
TEST(RepeaterSample, OpeningRunsToTheLastTagBeforeTheFirstClosingTag)
{
    // The closing part starts at the first closing tag and the text before it, such as cell, is
    // dropped, but a line end between TR and TD stays in the opening. A lone HR passes the check
    // of its ends and fails for having no closing tag.
    struct Case {
        const char* sample;
        const char* opening; // null: refused with the message in closing
        const char* closing;
    } cases[] = {
        {"<A HREF=x.htm>Home</A>", "<A HREF=x.htm>", "</A>"},
        {"<TR>\r\n<TD>cell</TD>\r\n</TR>", "<TR>\r\n<TD>", "</TD>\r\n</TR>"},
        {"<B><I>text</I></B>", "<B><I>", "</I></B>"},
        {"</B>x<B>", "<", "</B>x<B>"},
        {"<B></B>", "<B>", "</B>"},
        {"<HR>", nullptr, "Incorrect format."},
        {"x<B></B>", nullptr, "Text must start with a '<' and end with a '>'"},
        {"<B></B>x", nullptr, "Text must start with a '<' and end with a '>'"},
        {"\r\n<B></B>", nullptr, "Text must start with a '<' and end with a '>'"},
        {"", nullptr, "Text must start with a '<' and end with a '>'"},
    };
    for (const Case& c : cases) {
        const RepeaterParse r = parseRepeaterSample(c.sample);
        if (c.opening) {
            ASSERT_TRUE(r.sample) << c.sample;
            EXPECT_EQ(r.sample->opening, c.opening) << c.sample;
            EXPECT_EQ(r.sample->closing, c.closing) << c.sample;
        } else {
            EXPECT_FALSE(r.sample) << c.sample;
            EXPECT_EQ(r.error, c.closing) << c.sample;
        }
    }
}

class RepeaterTest : public MarkupTest {
protected:
    RepeaterState& state() { return s().subsystems().repeater(); }
    void setFrom(const QString& sample, int answer)
    {
        loadSelected(sample);
        t.shell.answerNextMessage(answer);
        t.run("mnuSetTemplate");
    }
};

TEST_F(RepeaterTest, ConfirmedSampleWrapsLaterSelections)
{
    // The outer spaces are dropped before the split, which would otherwise refuse a sample that
    // doesn't start with a <.
    setFrom("  <A HREF=x.htm>Home</A> ", Msg::Yes);
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_EQ(t.shell.messages[0].prompt, "Repeater Template is:\r\n\r\n<A HREF=x.htm>\r\n\r\n</A>");
    EXPECT_EQ(t.shell.messages[0].style, Msg::YesNoCancel + Msg::Question);
    EXPECT_EQ(t.shell.messages[0].title, s().ApplicationTitle);

    for (const char* entry : {"mnuUsetemplate", "mnuTemp"}) {
        load("Go Contact now", 3, 7);
        s().setModified(s().ActiveDocument, false);
        t.run(entry);
        EXPECT_EQ(text().text(), "Go <A HREF=x.htm>Contact</A> now") << entry;
        // Right behind the closing tag: 3 before the selection, 14 for the opening, 7 for Contact
        // and 4 for the closing make 28.
        EXPECT_EQ(text().selStart(), 28);
        EXPECT_FALSE(modified());
    }
    // Nothing selected: the two parts at the caret.
    load("ab", 1, 0);
    t.run("mnuUsetemplate");
    EXPECT_EQ(text().text(), "a<A HREF=x.htm></A>b");
}

TEST_F(RepeaterTest, NoCancelAndRefusedSamplesKeepThePartsStored)
{
    // Only this sample is confirmed; the No and Cancel that follow must not replace its parts.
    setFrom("<B>x</B>", Msg::Yes);
    setFrom("<I>x</I>", Msg::No);
    setFrom("<U>x</U>", Msg::Cancel);
    t.shell.messages.clear();
    // No answer is queued for these, as a refused sample shows its error and no confirmation:
    // three samples, three messages.
    for (const char* bad : {"plain", "<HR>", "   "}) {
        loadSelected(bad);
        t.run("mnuSetTemplate");
    }
    ASSERT_EQ(t.shell.messages.size(), 3u);
    EXPECT_EQ(t.shell.messages[0].prompt, "Text must start with a '<' and end with a '>'");
    EXPECT_EQ(t.shell.messages[1].prompt, "Incorrect format.");
    EXPECT_EQ(t.shell.messages[2].prompt, "Text must start with a '<' and end with a '>'");
    for (const auto& m : t.shell.messages) {
        EXPECT_EQ(m.style, Msg::Exclamation);
        EXPECT_EQ(m.title, s().ApplicationTitle);
    }
    EXPECT_EQ(state().RepeaterOpening, "<B>");
    EXPECT_EQ(state().RepeaterClosing, "</B>");
}

TEST_F(RepeaterTest, BeforeAnySampleUseWritesTheSelectionBack)
{
    load("abcd", 1, 2);
    t.run("mnuUsetemplate");
    // Both parts are still empty, so bc is replaced by itself. The caret moves behind it, to 1 + 2
    // = 3, and the selection is gone.
    EXPECT_EQ(text().text(), "abcd");
    EXPECT_EQ(text().selStart(), 3);
    EXPECT_EQ(text().selLength(), 0);
}

TEST_F(RepeaterTest, SetNeedsASelection)
{
    load("<B>x</B>", 0, 0);
    t.run("mnuSetTemplate");
    expectOnlySelectMessage();
    loadSelected("<B>x</B>");
    // The sample is now valid and selected, so the active designer frame alone causes the refusal.
    t.shell.frameDesignerActive = true;
    t.shell.messages.clear();
    t.run("mnuSetTemplate");
    expectOnlySelectMessage();
    EXPECT_EQ(state().RepeaterOpening, "");
}

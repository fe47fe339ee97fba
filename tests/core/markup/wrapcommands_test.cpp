// SPDX-License-Identifier: GPL-3.0-or-later
#include "markupfixture.h"

#include "markup/wrapcommands.h"

// Runs the wrapping menu commands by name on a small document and compares text, caret, modified
// flag and messages with what is expected. The table suite takes one WrapCase per run: the
// brackets in doc are cut out and turned into a selection before the command runs. The separate
// tests cover what the table leaves out: a modified flag that was already set, an empty selection
// and an active frames designer, where the command may only show its message.
struct WrapCase {
    const char* command;
    const char* doc; // the selection stands between [ and ]
    const char* expected;
    // Counted in UTF-16 units, right behind the closing tag: in the first row 3 for the opening
    // tag, 3 for the text and 4 for the closing tag give 10. CR LF counts as two, and so does the
    // clef in the last row.
    int caret;
};

// GoogleTest prints the parameter of a failing case through this; without it the struct would
// appear as raw bytes.
std::ostream& operator<<(std::ostream& os, const WrapCase& c)
{
    return os << c.command << " on " << c.doc;
}

class WrapCommand : public MarkupTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapCommand, ReplacesTheSelectionAndLeavesTheCaretBehindIt)
{
    const WrapCase& c = GetParam();
    QString doc = QString::fromUtf8(c.doc);
    // The opening bracket goes first, so the position found for the closing one already fits the
    // final text: x [abc] y gives start 2 and end 5.
    const int start = int(doc.indexOf('['));
    doc.remove(start, 1);
    const int end = int(doc.indexOf(']'));
    doc.remove(end, 1);
    load(doc, start, end - start);
    s().setModified(s().ActiveDocument, false);

    t.run(c.command);

    EXPECT_EQ(text().text(), QString::fromUtf8(c.expected));
    EXPECT_EQ(text().selStart(), c.caret);
    EXPECT_EQ(text().selLength(), 0);
    // The text did change, yet the flag cleared before the command must still be clear.
    EXPECT_FALSE(modified());
    EXPECT_TRUE(t.shell.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryRow, WrapCommand,
    ::testing::Values(
        WrapCase{"mnuBold", "[abc]", "<B>abc</B>", 10}, WrapCase{"mnuUnderline", "[abc]", "<U>abc</U>", 10},
        WrapCase{"mnuItalic", "[abc]", "<I>abc</I>", 10}, WrapCase{"mnuSuperscript", "[abc]", "<SUP>abc</SUP>", 14},
        WrapCase{"mnuSubscript", "[abc]", "<SUB>abc</SUB>", 14}, WrapCase{"mnuEmpahsis", "[abc]", "<EM>abc</EM>", 12},
        WrapCase{"mnuStrong", "[abc]", "<STRONG>abc</STRONG>", 20},
        WrapCase{"mnuBlink", "[abc]", "<BLINK>abc</BLINK>", 18}, WrapCase{"mnuComments", "[abc]", "<!-- abc -->", 12},
        WrapCase{"mnuCentered", "[abc]", "<CENTER >abc</CENTER>", 21},
        WrapCase{"mnuParagraph", "[abc]", "<P>\r\nabc\r\n</P>", 14},
        WrapCase{"mnuPreformatted", "[abc]", "<PRE>\r\nabc\r\n</PRE>", 18},
        WrapCase{"mnuOffset", "[abc]", "<BLOCKQUOTE>\r\nabc\r\n</BLOCKQUOTE>", 32},
        WrapCase{"mnuAddress2", "[abc]", "<ADDRESS>\r\nabc\r\n</ADDRESS>", 26},
        // The context entries run the Format menu's handlers.
        WrapCase{"popbold", "[abc]", "<B>abc</B>", 10}, WrapCase{"popitalic", "[abc]", "<I>abc</I>", 10},
        WrapCase{"popcenter", "[abc]", "<CENTER >abc</CENTER>", 21},
        // Only the selection is wrapped; text after a block row follows the closing tag directly.
        WrapCase{"mnuBold", "x [abc] y", "x <B>abc</B> y", 12},
        WrapCase{"mnuParagraph", "x[abc]y", "x<P>\r\nabc\r\n</P>y", 15},
        // Several lines are wrapped whole; their line ends stay.
        WrapCase{"mnuItalic", "[one\r\ntwo]", "<I>one\r\ntwo</I>", 15},
        WrapCase{"mnuOffset", "[one\r\ntwo]\r\n", "<BLOCKQUOTE>\r\none\r\ntwo\r\n</BLOCKQUOTE>\r\n", 37},
        // A line end already at the end of the selection is not looked at: two before the tag.
        WrapCase{"mnuPreformatted", "[abc\r\n]z", "<PRE>\r\nabc\r\n\r\n</PRE>z", 20},
        WrapCase{"mnuBold", "[   ]", "<B>   </B>", 10},
        // Tags already there get a second pair; nothing is toggled.
        WrapCase{"mnuBold", "[<B>abc</B>]", "<B><B>abc</B></B>", 17},
        WrapCase{"mnuUnderline", "[é𝄞]", "<U>é𝄞</U>", 10}));

TEST_F(MarkupTest, WrapKeepsAModifiedFlagThatWasSet)
{
    loadSelected("abc");
    s().setModified(s().ActiveDocument, true);
    t.run("mnuStrong");
    EXPECT_TRUE(modified());
}

TEST_F(MarkupTest, WrapWithoutSelectionShowsTheMessageAndChangesNothing)
{
    load("abc def", 4, 0);
    // The rows come from wrapRows itself, so a row added there is tested here too. No row may
    // change text or caret, so one load serves them all.
    for (const WrapRow& row : wrapRows()) {
        t.shell.messages.clear();
        t.run(row.entry);
        SCOPED_TRACE(row.entry.toStdString());
        expectOnlySelectMessage();
        EXPECT_EQ(text().text(), "abc def");
        EXPECT_EQ(text().selStart(), 4);
    }
}

TEST_F(MarkupTest, WrapWhileTheFramesDesignerIsActiveShowsTheMessage)
{
    loadSelected("abc");
    t.shell.frameDesignerActive = true;
    t.run("mnuParagraph");
    expectOnlySelectMessage();
    EXPECT_EQ(text().text(), "abc");
}

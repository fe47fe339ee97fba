// SPDX-License-Identifier: GPL-3.0-or-later
// The tag aids on the real control, driven by key events: auto-close and its undo, "</"
// completion, the marks of the matching tag, linked rename and its undo, the settings.

#include "app/scintillaeditbuffer.h"
#include "tagaids/tagmarks.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using Sci = QsciScintillaBase;

struct Box {
    ScintillaEditBuffer box;
    explicit Box(ScintillaEditBuffer::TagAidSettings settings = {})
    {
        box.resize(600, 400);
        box.enableHighlighting();
        box.enableTagAids(settings);
        box.show();
        (void)QTest::qWaitForWindowExposed(&box);
    }
    // The control tells of a caret move when it paints next.
    void moveCaret(int offset)
    {
        box.setSelStart(offset);
        box.viewport()->repaint();
    }
    // The text with "|" at the caret.
    QString shown() const
    {
        QString t = box.text();
        return t.insert(box.selStart(), '|');
    }
    void load(const QString& marked)
    {
        QString t = marked;
        const int caret = int(t.indexOf('|'));
        t.remove(caret, 1);
        box.setText(t);
        box.setSelStart(caret);
    }
    void type(const char* keys) { QTest::keyClicks(&box, QString::fromLatin1(keys)); }
    // The byte ranges an indicator covers.
    QList<QPair<long, long>> marked(int indicator)
    {
        QList<QPair<long, long>> ranges;
        const long length = box.SendScintilla(Sci::SCI_GETLENGTH);
        long at = 0;
        while (at < length) {
            const long end = box.SendScintilla(Sci::SCI_INDICATOREND, indicator, at);
            if (box.SendScintilla(Sci::SCI_INDICATORVALUEAT, indicator, at))
                ranges.append({at, end});
            if (end <= at)
                break;
            at = end;
        }
        return ranges;
    }
};

TEST(TagAidsGui, GreaterThanClosesTheTagAndOneUndoTakesBackTheEndTagAlone)
{
    Box b;
    b.type("<TD>");
    EXPECT_EQ(b.shown(), "<TD>|</TD>");
    ASSERT_TRUE(b.box.canUndo());
    b.box.undo();
    EXPECT_EQ(b.box.text(), "<TD>");
    b.box.undo(); // the text box's second undo reverts the first
    EXPECT_EQ(b.box.text(), "<TD></TD>");
    b.load("<p>|</p>");
    b.type("<br><em>x");
    EXPECT_EQ(b.shown(), "<p><br><em>x|</em></p>");
    b.load("<script>|</script>");
    b.type("<b>");
    EXPECT_EQ(b.shown(), "<script><b>|</script>");
    b.load("<b|x</b>");
    b.type(">");
    EXPECT_EQ(b.shown(), "<b>|x</b>");
}

TEST(TagAidsGui, TypingTheEndTagInFrontOfTheAddedOneTakesItsPlace)
{
    Box b;
    b.type("<P>first text</P>");
    EXPECT_EQ(b.shown(), "<P>first text</P>|");
    b.load("|");
    b.type("<SCRIPT>f(a / 2)</script><ul><li>x</li></ul>");
    EXPECT_EQ(b.shown(), "<SCRIPT>f(a / 2)</script><ul><li>x</li></ul>|");
    // An end tag of the user's own stays: only the one the aid added goes.
    b.load("<b>x|</b>");
    b.type("</b>");
    EXPECT_EQ(b.shown(), "<b>x</b>|</b>");
}

TEST(TagAidsGui, SlashCompletesTheOpenElementWithCharactersBeyondOneByte)
{
    Box b;
    b.load("<div>caf\u00e9 \U0001F600|");
    b.type("</");
    EXPECT_EQ(b.shown(), QString::fromUtf8("<div>caf\u00e9 \U0001F600</div>|"));
    b.box.undo();
    EXPECT_EQ(b.box.text(), QString::fromUtf8("<div>caf\u00e9 \U0001F600</"));
}

TEST(TagAidsGui, TheCaretInATagMarksThePairOrWarnsOfAMissingPartner)
{
    Box b;
    b.load("<div><b>x</b></div> end");
    b.moveCaret(1);
    const QList<QPair<long, long>> pair = {{0, 5}, {13, 19}};
    EXPECT_EQ(b.marked(TagMarks::PairIndicator), pair);
    EXPECT_TRUE(b.marked(TagMarks::WarningIndicator).isEmpty());
    b.moveCaret(9); // the caret at the "<" of "</b>"
    const QList<QPair<long, long>> inner = {{5, 8}, {9, 13}};
    EXPECT_EQ(b.marked(TagMarks::PairIndicator), inner);
    b.moveCaret(21); // in text: nothing marked
    EXPECT_TRUE(b.marked(TagMarks::PairIndicator).isEmpty());
    b.load("<div><i>x</div>");
    b.moveCaret(6);
    const QList<QPair<long, long>> warned = {{5, 8}};
    EXPECT_EQ(b.marked(TagMarks::WarningIndicator), warned);
    EXPECT_TRUE(b.marked(TagMarks::PairIndicator).isEmpty());
}

TEST(TagAidsGui, EditingANameRenamesThePartnerAndOneUndoTakesBackBoth)
{
    Box b;
    b.load("<div|>x</div>");
    b.type("x");
    EXPECT_EQ(b.shown(), "<divx|>x</divx>");
    b.box.undo();
    EXPECT_EQ(b.box.text(), "<div>x</div>");
    // The other way round, through an empty name, with Backspace.
    b.load("<b>x</b|>");
    QTest::keyClick(&b.box, Qt::Key_Backspace);
    EXPECT_EQ(b.shown(), "<b>x</|>");
    b.type("em");
    EXPECT_EQ(b.shown(), "<em>x</em|>");
    // A space ends the name: attributes follow, the partner stays.
    b.load("<p|>x</p>");
    b.type(" id=a");
    EXPECT_EQ(b.shown(), "<p id=a|>x</p>");
}

// Marks and fold marks change only when they differ: setting them is itself a change the
// control reports at its next paint, which must not start an endless round of repaints.
TEST(TagAidsGui, AShownMarkIsLeftAloneSoThatRepaintsComeToRest)
{
    Box b;
    b.load("<div>\r\n<b>x</b>\r\n</div>");
    b.moveCaret(1);
    int updates = 0;
    QObject::connect(&b.box, &Sci::SCN_UPDATEUI, [&updates](int) { ++updates; });
    for (int i = 0; i < 5; ++i) {
        b.box.viewport()->repaint();
        QApplication::processEvents();
    }
    EXPECT_LE(updates, 1);
}

TEST(TagAidsGui, EachAidStaysOffWhenItsSettingIsOff)
{
    Box b({false, false, false, false});
    b.type("<b>");
    EXPECT_EQ(b.shown(), "<b>|");
    b.type("x</");
    EXPECT_EQ(b.shown(), "<b>x</|");
    b.load("<div|>x</div>");
    b.type("x");
    EXPECT_EQ(b.box.text(), "<divx>x</div>");
    b.moveCaret(1);
    EXPECT_TRUE(b.marked(TagMarks::PairIndicator).isEmpty());
}

} // namespace

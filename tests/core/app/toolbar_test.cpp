// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testsession.h"

#include "app/contextmenu.h"
#include "app/controlname.h"
#include "app/quicktags.h"
#include "app/tooltipmodel.h"
#include "interfaces/editbuffer.h"
#include "app/subsystems.h"

#include <gtest/gtest.h>

namespace {

// Checks how the toolbar images, the context menu, the quick tag buttons and the tooltip act on a
// session. Images and context menu entries run menu commands by name, which the tests show by
// registering recorders under those names after the start. Quick tag buttons edit the active
// document and give it the focus back. The tooltip model only says which of its timers are on, so
// FakeTimers ticks them on a clock that the tests move by hand.
TEST(ToolbarImages, RunTheCommandOfTheirMenuEntry)
{
    // The position is the image number. Image 12 has no menu command, hence the null; the next
    // test shows what it does.
    const char* const expected[] = {"mnuNew",        "mnuOpen",   "mnuSave",    "mnuCut",       "mnuCopy",
                                    "mnuPaste",      "mnuHeader", "mnuAnchor",  "mnuBullet",    "mnuHorizontal",
                                    "mnuLink",       "mnuGraphic", nullptr,     "mnuParagraph2", "mnuBreak",
                                    "mnuOnlineHelp", "mnuOpenBrowser"};
    TestSession t;
    Session& s = t.start();
    QStringList ran;
    // Stubs installed after the toolbar: the images find them when clicked.
    for (const char* name : expected)
        if (name)
            s.commands().add(QString::fromLatin1(name), [&ran, name] { ran << QString::fromLatin1(name); });
    for (int i = 0; i < 17; ++i) {
        ran.clear();
        t.run(arrayName("Thebutton", i));
        if (expected[i])
            EXPECT_EQ(ran, QStringList{QString::fromLatin1(expected[i])}) << "image " << i;
        else
            EXPECT_TRUE(ran.isEmpty());
    }
}

TEST(ToolbarImages, RotateWindowsSendsTheActiveDocumentBack)
{
    TestSession t;
    t.start();
    const int first = t.newDocument("one");
    const int second = t.newDocument("two");
    t.run("Thebutton(12)");
    // The document made last is the active one, so the second goes back and the first stays where
    // it is.
    EXPECT_EQ(t.window(second)->sentToBack, 1);
    EXPECT_EQ(t.window(first)->sentToBack, 0);
}

TEST(ContextMenu, EntriesRunTheirMenuCommands)
{
    TestSession t;
    Session& s = t.start();
    QString ran;
    // name is captured by value, as the loop variable has moved on by the time the command runs.
    for (const char* name : {"mnuCut", "mnuBold", "mnuParagraph2", "mnuCentered", "mnuUsetemplate"})
        s.commands().add(QString::fromLatin1(name), [&ran, name] { ran = QString::fromLatin1(name); });
    const std::pair<const char*, const char*> cases[] = {
        {"popcut", "mnuCut"}, {"popbold", "mnuBold"}, {"poppara", "mnuParagraph2"},
        {"popcenter", "mnuCentered"}, {"mnuTemp", "mnuUsetemplate"}};
    for (const auto& [entry, command] : cases) {
        // Cleared so that an entry that runs nothing cannot pass on the name left by the case
        // before.
        ran.clear();
        t.run(QString::fromLatin1(entry));
        EXPECT_EQ(ran, QString::fromLatin1(command)) << entry;
    }
}

TEST(ContextMenu, OpensOnlyOnTheRightButtonWithPopupOne)
{
    TestSession t;
    Session& s = t.start();
    struct Case {
        MouseButton button;
        qint16 popup;
        bool opens;
    };
    // Both conditions must hold, the right button and exactly 1: a setting of 2 does not open the
    // menu.
    for (const Case& c : {Case{MouseButton::Right, 1, true}, Case{MouseButton::Right, 0, false},
                          Case{MouseButton::Right, 2, false}, Case{MouseButton::Left, 1, false},
                          Case{MouseButton::Middle, 1, false}}) {
        s.PopupEnabled = c.popup;
        EXPECT_EQ(contextMenuOpensOn(s, c.button), c.opens) << int(c.button) << " " << c.popup;
    }
}

TEST(ContextMenu, PopupSettingAbsentMeansNoMenu)
{
    TestSession t;
    EXPECT_EQ(contextMenuOpensOn(t.start(), MouseButton::Right), false);
}

// One click to play: k picks the Thebutton2 image, the selection is set in "0123456789word"
// beforehand, and text and caret are what must be there afterwards.
struct QuickTagCase {
    int k;
    int selStart;
    int selLength;
    const char* text;
    int caret;
};

TEST(QuickTags, WrapTheSelectionOrPutTheCaretBetweenTheTags)
{
    // Around a selection the caret ends behind the closing tag: the first case gives 10 + 3 + 4 +
    // 4 = 21. With nothing selected it stands between the tags: 10 + 3 = 13 in the second.
    const QuickTagCase cases[] = {
        {1, 10, 4, "0123456789<B>word</B>", 21},
        {1, 10, 0, "0123456789<B></B>word", 13},
        {0, 0, 0, "<CENTER></CENTER>0123456789word", 8},
        {3, 14, 0, "0123456789word<EM></EM>", 18},
        {4, 0, 4, "<H1>0123</H1>456789word", 13},
        {9, 0, 0, "<H6></H6>0123456789word", 4},
        {2, 4, 2, "0123<I>45</I>6789word", 13},
    };
    for (const QuickTagCase& c : cases) {
        TestSession t;
        Session& s = t.start();
        t.newDocument();
        int utility = 0;
        s.subsystems().toolbarFocus().focusUtility = [&utility] { ++utility; };
        EditBuffer& text = t.text();
        text.setText("0123456789word");
        text.setSelStart(c.selStart);
        text.setSelLength(c.selLength);
        // Cleared after the text is set up, so the check below sees only what the click does to
        // the flag.
        s.setModified(s.ActiveDocument, false);
        const int focusedBefore = t.window(s.ActiveDocument)->focused;
        // The frames designer in front: the table still reaches the document.
        t.shell.frameDesignerActive = true;
        t.run(arrayName("Thebutton2", c.k));
        EXPECT_EQ(text.text(), QString::fromLatin1(c.text)) << c.k;
        EXPECT_EQ(text.selStart(), c.caret) << c.k;
        EXPECT_EQ(text.selLength(), 0);
        EXPECT_FALSE(s.isModified(s.ActiveDocument));
        EXPECT_EQ(utility, 1);
        EXPECT_EQ(t.window(s.ActiveDocument)->focused, focusedBefore + 1);
    }
}

// Plays the window's two timers on a clock the test moves.
class FakeTimers {
public:
    // The model's signal drives sync, so due times follow the model even when it changes its
    // timers in the middle of a tick.
    explicit FakeTimers(TooltipModel& model) : m_model(model)
    {
        QObject::connect(&model, &TooltipModel::changed, [this] { sync(); });
    }
    // Moves the clock on by ms and stops at each tick that falls due on the way, so ticks run in
    // time order. m_now is set before a tick because sync, called from within it, dates new timers
    // from m_now.
    void advance(qint64 ms)
    {
        const qint64 end = m_now + ms;
        for (;;) {
            // end + 1 stands for nothing due, while a timer due exactly at end still ticks.
            qint64 next = end + 1;
            if (m_timer1Due >= 0)
                next = std::min(next, m_timer1Due);
            if (m_timer2Due >= 0)
                next = std::min(next, m_timer2Due);
            if (next > end)
                break;
            m_now = next;
            if (m_timer1Due == next) {
                // The next due time is set before the tick: if the tick stops the timer, sync puts
                // -1 here, and that must not be overwritten.
                m_timer1Due += TooltipModel::Timer1Interval;
                m_model.timer1Tick();
            }
            // Compared anew, as the tick of timer 1 may have stopped or restarted timer 2 at this
            // same moment.
            if (m_timer2Due == next) {
                m_timer2Due += TooltipModel::Timer2Interval;
                m_model.timer2Tick();
            }
        }
        m_now = end;
    }

private:
    // Brings the due times in line with the model. Timer 1 keeps a due time it already has, so
    // further signals do not put it off. A restart of a running timer 2 cannot be seen from
    // timer2On, so the model's count of starts is compared.
    void sync()
    {
        if (!m_model.timer1On())
            m_timer1Due = -1;
        else if (m_timer1Due < 0)
            m_timer1Due = m_now + TooltipModel::Timer1Interval;
        if (m_model.timer2Starts() != m_timer2Starts) {
            m_timer2Starts = m_model.timer2Starts();
            m_timer2Due = m_now + TooltipModel::Timer2Interval;
        }
        // Checked after the restart, so a timer started and stopped before the signal ends up off.
        if (!m_model.timer2On())
            m_timer2Due = -1;
    }

    TooltipModel& m_model;
    qint64 m_now = 0;
    // -1 means that the timer is not running.
    qint64 m_timer1Due = -1;
    qint64 m_timer2Due = -1;
    int m_timer2Starts = 0;
};

// The order of the members matters: the session has to be started before its tooltip is fetched,
// and the clock connects to that model last.
struct TooltipTest : ::testing::Test {
    TestSession t;
    Session& s = t.start();
    TooltipModel& tip = s.subsystems().tooltip();
    FakeTimers clock{tip};
};

TEST_F(TooltipTest, ShowsAfterTimer1AndFollowsTheMouseAtOnce)
{
    EXPECT_FALSE(tip.visible());
    tip.controlMoved("New file", 60, 700);
    // One millisecond short of the first tick of timer 1, which is what shows the tip.
    clock.advance(599);
    EXPECT_FALSE(tip.visible());
    clock.advance(1);
    ASSERT_TRUE(tip.visible());
    EXPECT_EQ(tip.caption(), "New file");
    EXPECT_EQ(tip.left(), 60);
    // The tip is 72 wider than its text: 700 + 72.
    EXPECT_EQ(tip.width(), 772);

    clock.advance(100);
    tip.controlMoved("Open existing file", 420.4, 1200);
    EXPECT_TRUE(tip.visible());
    EXPECT_EQ(tip.caption(), "Open existing file");
    EXPECT_EQ(tip.left(), 420);
    EXPECT_EQ(tip.width(), 1272);
    EXPECT_EQ(s.TipText, "Open existing file");
    EXPECT_EQ(s.TipLeft, 420);
}

TEST_F(TooltipTest, HidesSixSecondsAfterTheLastMoveAndComesBackOnTheNextTick)
{
    tip.controlMoved("Cut", 1140, 300);
    clock.advance(3000);
    tip.controlMoved("Cut", 1140, 300);  // restarts the 6000 ms count
    // Without the restart the tip would have gone 6000 ms after the first move; it is still there
    // at 8999 and goes at 9000.
    clock.advance(5999);
    EXPECT_TRUE(tip.visible());
    clock.advance(1);
    EXPECT_FALSE(tip.visible());
    EXPECT_FALSE(tip.timer1On());
    EXPECT_TRUE(tip.timer2On());

    tip.controlMoved("Cut", 1140, 300);  // same control: nothing moves
    EXPECT_FALSE(tip.visible());
    clock.advance(599);
    EXPECT_FALSE(tip.visible());
    clock.advance(1);
    EXPECT_TRUE(tip.visible());
}

TEST_F(TooltipTest, HideTriggersStopTimer1)
{
    tip.controlMoved("Cut", 1140, 300);
    clock.advance(600);
    ASSERT_TRUE(tip.visible());
    for (const char* title : {"mnuFile", "mnuInsert", "mnuHelp"}) {
        tip.controlMoved("Copy", 1500, 300);
        clock.advance(600);
        ASSERT_TRUE(tip.visible());
        t.run(QString::fromLatin1(title));
        EXPECT_FALSE(tip.visible()) << title;
        EXPECT_FALSE(tip.timer1On());
        // Two ticks' time of timer 1, enough to bring the tip back if the timer were still
        // running.
        clock.advance(1200);
        EXPECT_FALSE(tip.visible()) << title;
    }
}

TEST_F(TooltipTest, EmptyTextGoesOutOfSight)
{
    tip.controlMoved("", 60, 0);
    EXPECT_EQ(tip.left(), TooltipModel::OutOfSight);
    clock.advance(600);
    EXPECT_FALSE(tip.visible());
    // No text gives a width of 1, not the usual 72 extra.
    EXPECT_EQ(tip.width(), 1);
}

TEST_F(TooltipTest, WideScreensKeepTheLeftEdge)
{
    // 57180 is above 32767, so the left edge must be kept in more than a signed 16-bit number.
    tip.controlMoved("Help", 57180, 400);
    clock.advance(600);
    EXPECT_EQ(tip.left(), 57180);
}

} // namespace

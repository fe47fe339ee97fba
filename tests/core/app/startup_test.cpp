// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testsession.h"

#include "app/controlname.h"
#include "app/startup.h"
#include "app/toolbarlayout.h"

#include <gtest/gtest.h>

// Checks what a session holds right after its start: the defaults on an empty store, stored
// settings taken into its fields, the fallback for texts that do not convert, and which menu
// entries and toolbar images are offered. A test that needs stored values writes them to
// t.settings before t.start(), because that is when they are read. The last test covers the
// toolbar's layout arithmetic, which needs a screen width and no session.
TEST(Startup, FirstRunTakesTheDefaults)
{
    TestSession t;
    Session& s = t.start();
    EXPECT_EQ(s.VersionTitle, "Tagloom v4.0");
    EXPECT_EQ(s.ApplicationTitle, "Tagloom Duv95 ");
    EXPECT_EQ(s.EditorFontName, "Arial");
    EXPECT_EQ(s.EditorFontSize, 10.0f);
    EXPECT_EQ(s.EditorFontBold, 0);
    EXPECT_EQ(s.SpellerPath, "");
    EXPECT_EQ(s.BrowserPath, "");
    EXPECT_EQ(s.BrowserKeystrokes, "%(VR);%(FF);%(VR);^O");
    EXPECT_EQ(s.PopupEnabled, 0);
    EXPECT_TRUE(s.AppDirectory.endsWith('/'));
    EXPECT_EQ(s.HelpFile, s.AppDirectory + "tagloom.hlp");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.controls().caption(arrayName("mnuLastFile", i)), "");
        EXPECT_TRUE(s.controls().isVisible(arrayName("mnuLastFile", i)));
    }
    // Slot 0 is counted but holds no document, so the count is 1 with nothing open.
    EXPECT_EQ(s.documentCount(), 1);
    EXPECT_EQ(s.openDocument(0), nullptr);
    EXPECT_EQ(s.ActiveDocument, 0);
}

TEST(Startup, ReadsStoredSettingsWhateverTheirCase)
{
    TestSession t;
    t.settings->write("FONTS", "name", "DejaVu Serif");
    t.settings->write("Fonts", "SIZE", "9.75");
    t.settings->write("fonts", "Bold", "-1");
    t.settings->write("Defaults", "Browser", "/usr/bin/firefox");
    t.settings->write("Defaults", "SendKeys", "^R");
    // The stored names count from 1 and the menu array from 0, so File2 lands in mnuLastFile(1).
    t.settings->write("LastFile", "File2", "/home/ann/web/index.htm");
    Session& s = t.start();
    EXPECT_EQ(s.EditorFontName, "DejaVu Serif");
    EXPECT_EQ(s.EditorFontSize, 9.75f);
    EXPECT_EQ(s.EditorFontBold, -1);
    EXPECT_EQ(s.BrowserPath, "/usr/bin/firefox");
    EXPECT_EQ(s.BrowserKeystrokes, "^R");
    EXPECT_EQ(s.controls().caption("mnuLastFile(1)"), "/home/ann/web/index.htm");
}

TEST(Startup, OnlyPopupOneTurnsTheContextMenuOn)
{
    const struct {
        const char* stored;
        // A number comes through as stored, even 2 or -1, and a text that is no number gives 0.
        int expected;
    } cases[] = {{"1", 1}, {"-1", -1}, {"2", 2}, {"0", 0}, {"on", 0}};
    for (const auto& c : cases) {
        TestSession t;
        t.settings->write("Popup", "Popup", c.stored);
        EXPECT_EQ(t.start().PopupEnabled, c.expected) << c.stored;
    }
}

TEST(Startup, HighlightingIsOnUnlessTheSettingIsZero)
{
    // The temporary TestSession lives until the end of the full expression, so the session it
    // returns is still there when the field is read.
    EXPECT_EQ(TestSession().start().HighlightEnabled, 1);
    const struct {
        const char* stored;
        // Unlike Popup, a text that is no number falls back to 1 here, so "off" leaves
        // highlighting on.
        int expected;
    } cases[] = {{"0", 0}, {"1", 1}, {"-1", -1}, {"off", 1}};
    for (const auto& c : cases) {
        TestSession t;
        t.settings->write("defaults", "HIGHLIGHT", c.stored);
        EXPECT_EQ(t.start().HighlightEnabled, c.expected) << c.stored;
    }
}

TEST(Startup, BlankKeystrokesUseTheDefaultForTheRunAndStayStored)
{
    TestSession t;
    t.settings->write("Defaults", "SendKeys", "   ");
    EXPECT_EQ(t.start().BrowserKeystrokes, "%(VR);%(FF);%(VR);^O");
    EXPECT_EQ(t.settings->read("Defaults", "SendKeys"), "   ");

    TestSession tab;  // only blanks count: a tab is a keystroke string of its own
    tab.settings->write("Defaults", "SendKeys", "\t");
    EXPECT_EQ(tab.start().BrowserKeystrokes, "\t");
}

TEST(Startup, StoredNumbersThatAreNotNumbersFallBackForTheRun)
{
    TestSession t;
    t.settings->write("Fonts", "Size", "large");
    t.settings->write("Fonts", "Bold", "yes");
    Session& s = t.start();
    EXPECT_EQ(s.EditorFontSize, 10.0f);
    EXPECT_EQ(s.EditorFontBold, 0);
    EXPECT_EQ(t.settings->read("Fonts", "Size"), "large");
}

TEST(Startup, SettingConversions)
{
    EXPECT_EQ(settingToSingle(" 12.5 "), 12.5f);
    EXPECT_FALSE(settingToSingle("").has_value());
    EXPECT_EQ(settingToInt16("2.5"), 2);  // halves round to even
    EXPECT_EQ(settingToInt16("-1"), -1);
    // 40000 is above 32767, the largest 16-bit value, and gives no result instead of a wrapped
    // one.
    EXPECT_FALSE(settingToInt16("40000").has_value());
}

TEST(Startup, OnlyNewOpenHelpAndBrowserAreOffered)
{
    TestSession t;
    ControlStates& c = t.start().controls();
    // Images 0, 1, 15 and 16 are shown from the start; 2 to 14 stay hidden until
    // ShowDocumentCommands.
    for (int i = 0; i <= 16; ++i)
        EXPECT_EQ(c.isVisible(arrayName("Thebutton", i)), i <= 1 || i >= 15) << i;
    for (int i = 0; i <= 9; ++i)
        EXPECT_FALSE(c.isVisible(arrayName("Thebutton2", i)));
    for (const char* off : {"mnuEdit", "mnuInsert", "mnuFormat", "mnuSave", "mnuSaveas", "mnuPrint"})
        EXPECT_FALSE(c.isEnabled(off)) << off;
    for (const char* on : {"mnuFile", "mnuNew", "mnuOpen", "mnuTools", "mnuWindows", "mnuHelp"})
        EXPECT_TRUE(c.isEnabled(on)) << on;
    EXPECT_FALSE(c.isVisible("mnuPicscope"));
}

TEST(Startup, ShowDocumentCommandsMakesTheDocumentCommandsAvailable)
{
    TestSession t;
    Session& s = t.start();
    s.ShowDocumentCommands();
    s.ShowDocumentCommands();  // any number of times
    ControlStates& c = s.controls();
    for (int i = 0; i <= 16; ++i)
        EXPECT_TRUE(c.isVisible(arrayName("Thebutton", i)));
    for (int i = 0; i <= 9; ++i)
        EXPECT_TRUE(c.isVisible(arrayName("Thebutton2", i)));
    for (const char* on : {"mnuEdit", "mnuInsert", "mnuFormat"})
        EXPECT_TRUE(c.isEnabled(on));
    // These three stay off even now, so this call alone does not make them available.
    for (const char* off : {"mnuSave", "mnuSaveas", "mnuPrint"})
        EXPECT_FALSE(c.isEnabled(off));
}

TEST(ToolbarLayout, ControlsFollowEachOtherAndHelpHugsTheScreensRightEdge)
{
    const ToolbarLayout t = computeToolbarLayout(19200);
    // The step is 360, which puts image 14 at 60 + 5040 = 5100.
    for (int i = 0; i <= 14; ++i)
        EXPECT_EQ(t.imageLeft[i], 60 + 360 * i);
    // Listed one by one because the steps are uneven: 330 three times, then 300, 405 and 270 for
    // the rest.
    const int quick[] = {5580, 5910, 6240, 6570, 6870, 7275, 7545, 7815, 8085, 8355};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(t.quickTagLeft[i], quick[i]);
    EXPECT_EQ(t.imageLeft[15], 19200 - 420);
    // Image 16 stands to the left of image 15, at 18405 against 18780.
    EXPECT_EQ(t.imageLeft[16], 19200 - 795);
    EXPECT_EQ(ToolbarLayout::StripHeight, 435);
}

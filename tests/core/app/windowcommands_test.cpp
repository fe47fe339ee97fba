// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testsession.h"

#include "app/startup.h"
#include "app/windowcommands.h"
#include "interfaces/messagebox.h"

#include <gtest/gtest.h>

namespace {

// Runs the font, window arrangement, help and technical information commands against a scripted
// shell that records what it is asked. The answer to a dialog has to be queued before the command
// runs; chooseFont plays the user, fills in the dialog and returns 0. The chosen font must then
// reach the active document, the session, the settings and documents opened later, while documents
// already open beside the active one keep theirs.
int chooseFont(CommonDialog& d, const QString& name, double size, bool bold)
{
    d.FontName = name;
    d.FontSize = size;
    d.FontBold = bold;
    return 0;
}

TEST(Fonts, OnlyTheActiveDocumentTakesTheFontAndLaterWindowsGetIt)
{
    TestSession t;
    t.start();
    t.newDocument("a");
    const int b = t.newDocument("b");
    t.newDocument("c");
    // b is made active although c was opened last, so a command that simply took the newest window
    // would fail.
    t.s().documentActivated(*t.window(b));
    const FontSpec before = t.window(1)->textFont();

    t.shell.scriptNextDialog([](CommonDialog& d) { return chooseFont(d, "Courier", 9.75, true); });
    t.run("mnuFonts");

    ASSERT_EQ(t.shell.dialogRuns.size(), 1u);
    const auto& run = t.shell.dialogRuns[0];
    EXPECT_EQ(run.action, CommonDialog::Action::Font);
    EXPECT_EQ(run.before.FontName, "Arial");
    EXPECT_EQ(run.before.FontSize, 10);
    EXPECT_FALSE(run.before.FontBold);
    EXPECT_TRUE(run.before.CancelError);
    EXPECT_EQ(run.before.Flags, 1);

    const FontSpec chosen{"Courier", 9.75, true};
    EXPECT_EQ(t.window(b)->textFont(), chosen);
    EXPECT_EQ(t.window(1)->textFont(), before);
    EXPECT_EQ(t.window(3)->textFont(), before);
    // Bold is kept as -1 when on, in the field and in the store alike.
    EXPECT_EQ(t.s().EditorFontBold, -1);
    EXPECT_EQ(t.settings->read("Fonts", "Name"), "Courier");
    EXPECT_EQ(t.settings->read("Fonts", "Size"), "9.75");
    EXPECT_EQ(t.settings->read("Fonts", "Bold"), "-1");

    t.newDocument("d");
    EXPECT_EQ(t.window(4)->textFont(), chosen);

    // A second session on the same store: its start has to read back what the command wrote.
    Session next(t.shell, *t.settings);
    runStartup(next, t.dir.filePath("tagloom"));
    EXPECT_EQ(next.EditorFontSize, 9.75f);
    EXPECT_EQ(next.EditorFontName, "Courier");
    EXPECT_EQ(next.EditorFontBold, -1);
}

TEST(Fonts, CancelChangesAndStoresNothing)
{
    TestSession t;
    t.start();
    const int doc = t.newDocument("a");
    const FontSpec before = t.window(doc)->textFont();
    t.shell.cancelNextDialog();
    t.run("mnuFonts");
    EXPECT_EQ(t.window(doc)->textFont(), before);
    EXPECT_EQ(t.s().EditorFontName, "Arial");
    EXPECT_EQ(t.s().EditorFontSize, 10.0f);
    // The third argument comes back for a missing key, which tells a value never stored from one
    // stored empty.
    for (const char* key : {"Name", "Size", "Bold"})
        EXPECT_EQ(t.settings->read("Fonts", key, "absent"), "absent") << key;
}

TEST(Fonts, SizesAreStoredAsTheirShortestDecimalText)
{
    // 12.1 has no exact binary form and its float is nearer 12.10000038, so the text has to be the
    // shortest one that reads back as the same float.
    const std::pair<float, const char*> cases[] = {
        {10.0f, "10"}, {9.75f, "9.75"}, {8.25f, "8.25"}, {10.5f, "10.5"}, {12.1f, "12.1"}, {72.0f, "72"},
    };
    for (const auto& [size, text] : cases) {
        EXPECT_EQ(fontSizeSettingText(size), text);
        EXPECT_EQ(settingToSingle(fontSizeSettingText(size)), size);
    }
}

TEST(WindowAndHelpCommands, RunTheirShellRequests)
{
    TestSession t;
    t.start();
    t.run("mnuCascade");
    t.run("mnuTile");
    t.run("mnuArrange");
    EXPECT_EQ(t.shell.arrangements,
              (std::vector<WindowArrangement>{WindowArrangement::Cascade, WindowArrangement::TileHorizontal,
                                              WindowArrangement::ArrangeIcons}));
    t.run("mnuOnlineHelp");
    t.run("Thebutton(15)");
    // Two requests with an empty topic, one from the menu entry and one from image 15.
    EXPECT_EQ(t.shell.helpTopics, QStringList({QString(), QString()}));

    t.run("mnuTechInfo");
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_EQ(t.shell.messages[0].prompt, "Application: Tagloom v4.0 (29-Oct-96)");
    EXPECT_EQ(t.shell.messages[0].style, Msg::OkOnly + Msg::Information);
    EXPECT_EQ(t.shell.messages[0].title, "TechInfo");
}

} // namespace

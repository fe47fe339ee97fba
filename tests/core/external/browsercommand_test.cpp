// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeexternal.h"

#include "support/testsession.h"

#include "app/subsystems.h"
#include "external/browsercommand.h"
#include "external/browserform.h"
#include "interfaces/editbuffer.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(BrowserCommand, SplitsAsAShellWouldWithoutRunningOne)
{
    struct Case {
        QString line;
        // Without a value, the line could not be read: a quote left open or a backslash at the
        // very end. That differs from an empty list, which the empty line gives.
        std::optional<QStringList> words;
    };
    // Touching pieces join into one word, so a"b c"'d e'f becomes "ab cd ef", while an empty pair
    // of quotes still counts as a word. Inside double quotes a backslash escapes a quote, a
    // backslash or a dollar sign but stays in front of x; inside single quotes it is plain text.
    // Variables, backquotes, semicolons and pipes come through as ordinary words because nothing
    // is expanded.
    const Case cases[] = {
        {"chromium --no-sandbox", QStringList{"chromium", "--no-sandbox"}},
        {"  firefox   -P  web ", QStringList{"firefox", "-P", "web"}},
        {"'/opt/My Browser/run' --a", QStringList{"/opt/My Browser/run", "--a"}},
        {"\"/opt/My Browser/run\"", QStringList{"/opt/My Browser/run"}},
        {"/opt/My\\ Browser/run", QStringList{"/opt/My Browser/run"}},
        {"a\"b c\"'d e'f", QStringList{"ab cd ef"}},
        {"x \"\" ''", QStringList{"x", "", ""}},
        {"\"a \\\" \\\\ \\$ \\x\"", QStringList{"a \" \\ $ \\x"}},
        {"'a \\ b'", QStringList{"a \\ b"}},
        {"b $HOME `id` ; rm -rf / | x", QStringList{"b", "$HOME", "`id`", ";", "rm", "-rf", "/", "|", "x"}},
        {"a\\\nb", QStringList{"ab"}},
        {"", QStringList{}},
        {"'open", std::nullopt},
        {"\"open", std::nullopt},
        {"end\\", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitCommandLine(c.line), c.words) << c.line.toStdString();
}

TEST(BrowserCommand, QuotedPathsReadBackAsThemselves)
{
    // The paths cover a plain name, a blank, a single quote, and the characters that are special
    // inside double quotes. The --x added behind shows that the quoting ends with the path and
    // leaves later arguments apart.
    for (const QString path : {"/usr/bin/chromium", "/opt/My Browser/run", "/opt/it's/x", "/opt/a\"b\\c$d"}) {
        const std::optional<QStringList> words = splitCommandLine(quoteForCommandLine(path) + " --x");
        EXPECT_EQ(words, (QStringList{path, "--x"})) << path.toStdString();
    }
    EXPECT_EQ(quoteForCommandLine("/usr/bin/chromium"), "/usr/bin/chromium");
}

// The session reference is initialized from t.start(), so t has to stay declared above it. The
// fakes stand in for starting programs and for listening on a port.
struct BrowserLineTest : ::testing::Test {
    TestSession t;
    Session& s = t.start();
    FakeStarter starter;
    FakePreviewServer server;
    BrowserLineTest()
    {
        s.subsystems().external().starter = &starter;
        s.subsystems().external().previewServer = &server;
        t.newDocument("Page");
    }
};

TEST_F(BrowserLineTest, ArgumentsGoToTheBrowserAheadOfThePage)
{
    s.BrowserPath = "chromium --no-sandbox '--user-data-dir=/tmp/a b'";
    t.run("mnuOpenBrowser");
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].program, "chromium");
    const QStringList args = starter.starts[0].arguments;
    // Two arguments come from the line, the quoted one keeping its blank but losing its quotes;
    // the third is the address of the page.
    ASSERT_EQ(args.size(), 3);
    EXPECT_EQ(args.mid(0, 2), (QStringList{"--no-sandbox", "--user-data-dir=/tmp/a b"}));
    EXPECT_TRUE(args[2].startsWith("http://127.0.0.1:8123/launch/"));
}

TEST_F(BrowserLineTest, AnExistingProgramWithBlanksStaysWhole)
{
    // The path is left unquoted on purpose. Split at its blanks it would give a program ending in
    // "My"; because the file exists, the whole line is taken as the program and the page address
    // is the only argument.
    const QString program = t.dir.filePath("My Browser/run it");
    QDir().mkpath(QFileInfo(program).path());
    QFile f(program);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    s.BrowserPath = program;
    t.run("mnuOpenBrowser");
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].program, program);
    EXPECT_EQ(starter.starts[0].arguments.size(), 1);
}

TEST_F(BrowserLineTest, AnUnreadableLineSaysWhyAndStartsNothing)
{
    // The quote before --no-sandbox is never closed, so the split gives no value and the command
    // reports it instead of starting chromium with a guess.
    s.BrowserPath = "chromium '--no-sandbox";
    t.run("mnuOpenBrowser");
    EXPECT_TRUE(starter.starts.empty());
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_TRUE(t.shell.messages[0].prompt.contains("a quote is not closed")) << t.shell.messages[0].prompt.toStdString();
}

// Browser Setup says how the line is read, and under Xwayland what the keystrokes cannot do.
TEST_F(BrowserLineTest, BrowserSetupNotes)
{
    EXPECT_TRUE(Browserform::CommandLineText.contains("chromium --no-sandbox"));
    FakeWindows windows;
    s.subsystems().external().windows = &windows;
    Browserform* shown = nullptr;
    t.shell.onForm("Browserform", [&shown](FormModel& f) { shown = static_cast<Browserform*>(&f); });
    t.run("mnuChangeBrowser");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->KeystrokesNote, "");
    shown->okButton(2);
    // The note is checked on a second showing of the form, since the first one was opened while
    // each window could still be seen.
    windows.everyWindow = false;
    t.run("mnuChangeBrowser");
    EXPECT_EQ(shown->KeystrokesNote, Browserform::XwaylandKeystrokesText);
    // A program picked with Browse whose path has a blank is quoted, so arguments can follow.
    t.shell.scriptNextDialog([](CommonDialog& d) {
        d.FileName = "/opt/My Browser/run";
        return 0;
    });
    shown->browse();
    EXPECT_EQ(shown->Exefield, "'/opt/My Browser/run'");
    shown->Exefield += " --private";
    // Button 0 stores the field, so the next command reads back the quoted path and the argument
    // typed behind it.
    shown->okButton(0);
    t.run("mnuOpenBrowser");
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].program, "/opt/My Browser/run");
    EXPECT_EQ(starter.starts[0].arguments.value(0), "--private");
}

} // namespace

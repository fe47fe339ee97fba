// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "buildconfig.h"

#include <gtest/gtest.h>

namespace {

using Action = CommandLine::Action;

// One command line with the result expected for it. Each row runs as a test of its own.
struct LineCase {
    QStringList arguments; // without the program
    bool strict;
    Action action;
    QStringList files;
    QString message; // "" when not checked
};

class CommandLineCase : public testing::TestWithParam<LineCase> {};

// The program's name goes in front of the row's arguments, and the expected files show that it is
// not taken for a file.
TEST_P(CommandLineCase, GivesTheActionAndFiles)
{
    const LineCase& c = GetParam();
    const CommandLine line = parseCommandLine(QStringList{"tagloom"} + c.arguments, c.strict);
    // The arguments are printed on failure because the generated test name tells a row by its
    // number alone. EXPECT lets the files and the message be checked too.
    EXPECT_EQ(line.action, c.action) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(line.files, c.files);
    if (!c.message.isEmpty()) {
        EXPECT_EQ(line.message, c.message);
    }
}

// %1 takes the option as it was typed, dashes included.
const QString Unknown = "tagloom: unknown option '%1'\nTry 'tagloom --help' for more information.\n";

// An unknown option does not end the scan: "-x --version" still gives Version. Between help and
// version the first one wins, so "-v --help" gives Version. Help, version and error rows expect no
// files, even where a file name came before the option. With strict false a Qt option passes, yet
// a plain value after it is listed as a file, as "fusion" is after "-style". A value that looks
// like an option is neither an error nor a file: in "-title -x -- -y" the "-x" belongs to
// "-title", and "-y" is a file because it follows "--".
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineCase,
    testing::Values(LineCase{{}, true, Action::Run, {}, {}},
                    LineCase{{"a.htm", "b c.htm"}, true, Action::Run, {"a.htm", "b c.htm"}, {}},
                    // "-" is a file name; after "--" everything is.
                    LineCase{{"-", "--", "--help", "-v"}, true, Action::Run, {"-", "--help", "-v"}, {}},
                    LineCase{{"-h"}, true, Action::Help, {}, {}},
                    LineCase{{"page.htm", "--help"}, true, Action::Help, {}, {}},
                    LineCase{{"--version"}, true, Action::Version, {}, {}},
                    LineCase{{"-v", "--help"}, true, Action::Version, {}, {}},
                    // Before Qt has taken its options, they are no error, and help still answers.
                    LineCase{{"-platform", "offscreen", "--help"}, false, Action::Help, {}, {}},
                    LineCase{{"-style", "fusion", "a.htm"}, false, Action::Run, {"fusion", "a.htm"}, {}},
                    LineCase{{"--frobnicate", "a.htm"}, true, Action::Error, {}, Unknown.arg("--frobnicate")},
                    LineCase{{"a.htm", "-x"}, true, Action::Error, {}, Unknown.arg("-x")},
                    LineCase{{"-x", "--version"}, true, Action::Version, {}, {}},
                    // Before Qt (and before a display is looked for) an option nobody knows is
                    // an error; Qt's own, with their values, are not.
                    LineCase{{"--bogus"}, false, Action::Error, {}, Unknown.arg("--bogus")},
                    LineCase{{"-display", ":1", "--style=fusion", "-reverse", "a.htm", "-q"}, false, Action::Error,
                             {}, Unknown.arg("-q")},
                    LineCase{{"-title", "-x", "--", "-y"}, false, Action::Run, {"-y"}, {}},
                    LineCase{{"--bogus", "-h"}, false, Action::Help, {}, {}}));

// The option lines are compared with their exact spacing, so moving the help text's columns fails
// here. The version is taken from BuildConfig, so a new version number needs no change in this
// test.
TEST(CommandLine, HelpAndVersionTexts)
{
    const QString usage = parseCommandLine({"tagloom", "--help"}, true).message;
    EXPECT_TRUE(usage.startsWith("Usage: tagloom [OPTION]... [FILE]...\n"));
    EXPECT_TRUE(usage.contains("  -h, --help       show this help and exit\n"));
    EXPECT_TRUE(usage.contains("  -v, --version    show the version and exit\n"));
    EXPECT_EQ(parseCommandLine({"tagloom", "-v"}, true).message,
              QStringLiteral("Tagloom %1\n").arg(BuildConfig::Version));
}

} // namespace

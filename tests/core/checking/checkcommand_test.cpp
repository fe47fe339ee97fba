// SPDX-License-Identifier: GPL-3.0-or-later
// `tagloom --check`: the command line that asks for it, and what it prints and returns.

#include "fakevalidator.h"

#include "app/commandline.h"
#include "checking/checkcommand.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(CheckCommandLine, CheckTakesFilesAndRefusesNoneOrUnknownOptions)
{
    const CommandLine check = parseCommandLine({"tagloom", "--check", "a.htm", "b.htm"}, false);
    EXPECT_EQ(check.action, CommandLine::Action::Check);
    EXPECT_EQ(check.files, QStringList({"a.htm", "b.htm"}));
    const CommandLine none = parseCommandLine({"tagloom", "--check"}, false);
    EXPECT_EQ(none.action, CommandLine::Action::Error);
    EXPECT_TRUE(none.message.contains("--check needs a FILE"));
    const CommandLine unknown = parseCommandLine({"tagloom", "--check", "--bogus", "a.htm"}, false);
    EXPECT_EQ(unknown.action, CommandLine::Action::Error);
    EXPECT_TRUE(unknown.message.contains("'--bogus'"));
    EXPECT_TRUE(commandLineUsage().contains("--check FILE..."));
}

struct CheckCommand : ::testing::Test {
    QTemporaryDir dir;
    FakeValidator validator;
    QString out, err;

    QString file(const char* name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    int run(const QStringList& files)
    {
        return runCheckCommand(
            files, &validator, nullptr, [this](const QString& s) { out += s; }, [this](const QString& s) { err += s; });
    }
};

TEST_F(CheckCommand, PrintsEachProblemAsCompilersDoAndExitsByTheWorst)
{
    using Level = HtmlValidator::Message::Level;
    const QString clean = file("clean.htm", "<!DOCTYPE html>\n<title>x</title>\n");
    EXPECT_EQ(run({clean}), 0);
    EXPECT_EQ(out, QString());

    validator.answer.messages = {validatorMessage(Level::Warning, 2, 3, "W", "a warning")};
    EXPECT_EQ(run({clean}), 0);
    EXPECT_EQ(out, clean + ":2:3: warning: a warning\n");

    out.clear();
    const QString broken = file("broken.htm", "<!DOCTYPE html>\n<img src=\"gone.gif\">\n");
    validator.answer.messages.clear();
    EXPECT_EQ(run({clean, broken}), 1);
    EXPECT_EQ(out, broken + ":2:11: error: src \"gone.gif\": no such file\n");

    EXPECT_EQ(run({broken, dir.filePath("missing.htm")}), 2);
    EXPECT_TRUE(err.startsWith("tagloom: ")) << err.toStdString();
    EXPECT_TRUE(err.contains("missing.htm"));
    EXPECT_FALSE(err.trimmed().contains('\n')); // one line per unreadable file
}

TEST_F(CheckCommand, Windows1252PagesAreDecodedAsTheEditorReadsThem)
{
    // "café" in Windows-1252: the column after it counts four characters, as the editor shows.
    const QString page = file("latin.htm", "<!DOCTYPE html>\ncaf\xE9<img src=\"x.gif\">\n");
    EXPECT_EQ(run({page}), 1);
    EXPECT_EQ(out, page + ":2:15: error: src \"x.gif\": no such file\n");
    EXPECT_EQ(validator.lastText, QByteArray("<!DOCTYPE html>\r\ncaf\xC3\xA9<img src=\"x.gif\">\r\n"));
}

TEST_F(CheckCommand, AValidatorFailureIsAnUnreadablePage)
{
    validator.answer = {false, QStringLiteral("no memory"), {}};
    const QString page = file("p.htm", "<p>");
    EXPECT_EQ(run({page}), 2);
    EXPECT_EQ(err, page + ": could not check: no memory\n");
}

// What a page or a file name holds never starts a printed line of its own: a line end in a
// link, or in the file's name, shows as an escape inside the one line of its problem.
TEST_F(CheckCommand, EachProblemIsOneLineWhateverThePageOrItsNameHolds)
{
    const QString page = file("two\nlines.htm", "<!DOCTYPE html>\n<a href=\"x\nother.htm:9:9: error: made up\ny.htm\">l</a>\n");
    EXPECT_EQ(run({page}), 1);
    const QString shownName = dir.filePath("two\\nlines.htm");
    EXPECT_EQ(out.toStdString(),
              (shownName + ":2:10: error: href \"x\\r\\nother.htm:9:9: error: made up\\r\\ny.htm\": no such file\n").toStdString());

    validator.answer = {false, QStringLiteral("stopped\nat \x1b[2Jonce"), {}};
    err.clear();
    EXPECT_EQ(run({page}), 2);
    EXPECT_EQ(err, shownName + ": could not check: stopped\\nat \\x1b[2Jonce\n");
}

} // namespace

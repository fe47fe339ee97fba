// SPDX-License-Identifier: GPL-3.0-or-later
#include "filetestsupport.h"

#include "documents/documentsstate.h"
#include "documents/templates.h"
#include "interfaces/messagebox.h"
#include "app/subsystems.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// These tests drive the template commands through a scripted session: each test queues the answer
// to a dialog or message on `t.shell`, runs the menu command, then looks at the text box, the
// files on disk and what the shell recorded. Two folders matter: `folder`, the program's own,
// filled with one template here, and `data/Template` under `home`, which the commands have to make
// themselves. `home` is declared before `t` because the session's initializer reads its path, and
// so it also outlives the session.
struct Templates : ::testing::Test {
    // The per-user data folder is home/data, not made yet.
    QTemporaryDir home;
    TestSession t{{.userDataFolder = home.filePath("data")}};
    QString folder;
    void SetUp() override
    {
        // The session starts first because `AppDirectory` is read from it on the next line.
        // "Template" is appended without a separator, so that path has to end in one.
        t.start();
        folder = t.s().AppDirectory + "Template";
        QDir().mkpath(folder);
        writeBytes(folder + "/footer.txt", "<HR>\r\n<ADDRESS>me</ADDRESS>\r\n");
    }
};

TEST_F(Templates, InsertFileReplacesTheSelectionOrInsertsAtTheCaret)
{
    for (const char* command : {"mnuInserts", "mnuInsertTemplate"}) {
        // Each pass resets the text, so both commands face the same start: position 4 and length 3
        // select "two", and "one " stays in front of the insertion.
        t.s().activeText()->setText("one two");
        t.text().setSelStart(4);
        t.text().setSelLength(3);
        t.shell.chooseFile(folder + "/footer.txt");
        t.run(command);
        EXPECT_EQ(t.text().text(), "one <HR>\r\n<ADDRESS>me</ADDRESS>\r\n") << command;
        EXPECT_EQ(t.text().selStart(), t.text().length());

        // With nothing selected the template goes in at the caret, and "one " following it shows
        // that no text was replaced.
        t.text().setSelStart(0);
        t.shell.chooseFile(folder + "/footer.txt");
        t.run(command);
        EXPECT_TRUE(t.text().text().startsWith("<HR>\r\n<ADDRESS>me</ADDRESS>\r\none <HR>"));

        const CommonDialog& d = t.shell.dialogRuns.back().before;
        EXPECT_EQ(d.InitDir, folder);
        EXPECT_EQ(d.Filter, "Text(*.txt|*.txt");
        EXPECT_EQ(t.shell.dialogRuns.back().action, CommonDialog::Action::Open);
    }
    EXPECT_TRUE(t.s().controls().isEnabled("mnuSave"));
    // An insertion leaves this flag at 0, so the flag alone does not tell whether work would be
    // lost; `hasUnsavedChanges` does.
    EXPECT_EQ(t.s().DocumentModified[t.s().ActiveDocument], 0);
    EXPECT_TRUE(t.s().hasUnsavedChanges(t.s().ActiveDocument)); // the close prompt still asks
}

TEST_F(Templates, InsertFileFailuresSayWhyAndCancelIsSilent)
{
    t.shell.cancelNextDialog();
    t.run("mnuInserts");
    EXPECT_TRUE(t.shell.messages.empty());
    t.shell.chooseFile(folder + "/none.txt");
    t.run("mnuInserts");
    // Exactly one message also shows that the cancelled run above added none.
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_TRUE(t.shell.messages[0].prompt.contains("No such file or directory"));
    EXPECT_EQ(t.shell.messages[0].style, Msg::OkOnly + Msg::Exclamation);
}

TEST_F(Templates, NewTemplateIsTheSelectionAndOneLineEndUnderTheNameAsTyped)
{
    t.s().activeText()->setText("<B>header</B> rest");
    // "<B>header</B>" is 13 characters, selected from the start of the text, so " rest" must stay
    // out of the template.
    t.text().setSelLength(13);
    const QString mine = home.filePath("data/Template");
    t.shell.chooseFile(mine + "/header");
    t.run("mnuNewTempl");
    // The name is kept without an added ".txt", although the dialog's filter is for *.txt.
    EXPECT_EQ(readBytes(mine + "/header"), "<B>header</B>\r\n");
    const CommonDialog& d = t.shell.dialogRuns.back().before;
    EXPECT_EQ(d.Filter, "Templates(*.txt)|*.txt");
    EXPECT_EQ(d.InitDir, mine);

    // Inserted again, it brings its extra line end.
    t.text().setText("");
    t.shell.chooseFile(mine + "/header");
    t.run("mnuInserts");
    EXPECT_EQ(t.text().text(), "<B>header</B>\r\n");
}

TEST_F(Templates, NewTemplateRefusesAnEmptySelectionAndAsksBeforeOverwriting)
{
    t.s().activeText()->setText("abc");
    t.run("mnuNewTempl");
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_EQ(t.shell.messages[0].prompt, "Please select the text of the new template.");
    // The empty selection is refused before a file dialog is shown.
    EXPECT_TRUE(t.shell.dialogRuns.empty());

    t.text().setSelLength(2);
    t.shell.chooseFile(folder + "/footer.txt");
    t.shell.answerNextMessage(Msg::Cancel);
    t.run("mnuNewTempl");
    EXPECT_EQ(t.shell.messages.back().prompt, "File already exists.  OK to over-write existing file?");
    EXPECT_EQ(readBytes(folder + "/footer.txt"), "<HR>\r\n<ADDRESS>me</ADDRESS>\r\n");
    // Declining the overwrite also leaves no chosen name behind in the dialog control.
    EXPECT_EQ(t.s().subsystems().documents().dialogcontrol4.FileName, "");
}

TEST_F(Templates, NewTemplatesGoToTheUsersPrivateFolderNeverToTheProgramsAndBothAreOffered)
{
    // The program's folder can be written (a build tree), and holds a template saved there
    // by an earlier version: that one is still offered, the new one goes to the user's.
    ASSERT_TRUE(QFileInfo(folder).isWritable());
    t.s().activeText()->setText("abc");
    t.text().setSelLength(3);
    // Even a cancelled dialog leaves the user's folder made, since it has to exist as the dialog's
    // starting folder; the permission checks below rely on that.
    t.shell.cancelNextDialog();
    t.run("mnuNewTempl");
    const QString mine = home.filePath("data/Template");
    EXPECT_EQ(t.shell.dialogRuns.back().before.InitDir, mine);
    // The mask 0x7077 keeps Qt's owner, group and other bits and drops the user bits (0x0700),
    // which describe the current user's access. Equality with the three owner rights therefore
    // means that group and others have none.
    for (const QString& f : {QFileInfo(mine).path(), mine})
        EXPECT_EQ(QFileInfo(f).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"footer.txt"});

    t.shell.cancelNextDialog();
    t.run("mnuInsertTemplate");
    EXPECT_EQ(t.shell.dialogRuns.back().before.InitDir, folder);
    EXPECT_EQ(t.shell.dialogRuns.back().before.sidebarFolders, (QStringList{folder, mine}));

    // The user's template of a shipped one's name is the one inserted.
    writeBytes(mine + "/footer.txt", "<P>my footer");
    t.text().setText("");
    // The dialog returns the program's path, yet the text comes from the user's folder: the match
    // is by file name.
    t.shell.chooseFile(folder + "/footer.txt");
    t.run("mnuInsertTemplate");
    EXPECT_EQ(t.text().text(), "<P>my footer");
}

TEST_F(Templates, WhenTheProgramFolderCannotHoldTemplatesTheyGoToTheUsersFolder)
{
    // The folder has to go before a plain file can take its path. That path then exists but cannot
    // hold templates.
    QDir(folder).removeRecursively();
    writeBytes(folder, "not a folder");
    t.s().activeText()->setText("abc");
    t.text().setSelLength(3);
    const QString mine = home.filePath("data/Template");
    t.shell.chooseFile(mine + "/abc.txt");
    t.run("mnuNewTempl");
    EXPECT_EQ(t.shell.dialogRuns.back().before.InitDir, mine);
    EXPECT_EQ(readBytes(mine + "/abc.txt"), "abc\r\n");

    t.shell.cancelNextDialog();
    t.run("mnuInserts");
    EXPECT_EQ(t.shell.dialogRuns.back().before.InitDir, mine);
    // Insert normally starts in the program's folder and lists both; here only the user's is left.
    EXPECT_EQ(t.shell.dialogRuns.back().before.sidebarFolders, QStringList{mine});
}

} // namespace

// The shipped HTML5 starter is a whole page that a checker finds nothing to warn about in:
// a doctype first, the character set and the viewport in the head, a title that is not empty.
TEST(ShippedTemplates, TheHtml5StarterIsAWholeModernPage)
{
    QFile file(QStringLiteral(TAGLOOM_FIXTURES_DIR "/../../templates/html5.txt"));
    // Opened without text mode, so line ends are not translated and the doctype check needs a bare
    // LF.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(page.startsWith("<!DOCTYPE html>\n"));
    const qsizetype head = page.indexOf("<head>");
    const qsizetype headEnd = page.indexOf("</head>");
    // `indexOf` gives -1 for text that is absent. With `head` at 0 or more, an absent meta tag
    // fails `at > head`, and an absent "</head>" fails `at < headEnd`.
    ASSERT_GE(head, 0);
    for (const char* needed : {"<meta charset=\"utf-8\">",
                               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"}) {
        const qsizetype at = page.indexOf(QLatin1String(needed));
        EXPECT_TRUE(at > head && at < headEnd) << needed;
    }
    EXPECT_FALSE(page.contains("<title></title>"));
    // A count of exactly 1 rejects a repeated tag as well as an absent one.
    for (const char* tag : {"<html lang=\"en\">", "</html>", "<body>", "</body>"})
        EXPECT_EQ(page.count(QLatin1String(tag)), 1) << tag;
}

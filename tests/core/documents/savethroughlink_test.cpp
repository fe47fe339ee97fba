// SPDX-License-Identifier: GPL-3.0-or-later
#include "filetestsupport.h"

#include "app/subsystems.h"
#include "documents/documentsstate.h"
#include "documents/recoveryjournal.h"
#include "documents/startuprecovery.h"
#include "interfaces/messagebox.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A page in a shared site folder, opened and edited; then someone changes what its path
// names before Save.
struct PlantedLink : ::testing::Test {
    TestSession t;
    QString site, page, outside;

    void SetUp() override
    {
        site = t.dir.filePath("site");
        QDir().mkpath(site);
        page = site + "/index.htm";
        outside = t.dir.filePath("outside.txt");
        writeBytes(page, "<P>page\r\n");
        writeBytes(outside, "precious\n");
        t.start();
        openFile(t, page);
        type("<P>edit");
    }
    void type(const QString& text)
    {
        t.text().setSelStart(t.text().length());
        t.text().setSelText(text);
        t.s().markActiveModified();
    }
    void plantLink(const QString& at, const QString& to)
    {
        QFile::remove(at);
        ASSERT_TRUE(QFile::link(to, at));
    }
    QString question(const QString& target) const
    {
        return page + " is no longer the file you opened: it now leads to " + target + ". Save there?";
    }
    int questionsAsked() const
    {
        return int(std::count_if(t.shell.messages.begin(), t.shell.messages.end(),
                                 [](const ScriptedShell::Message& m) { return m.prompt.contains("no longer"); }));
    }
};

TEST_F(PlantedLink, SaveAsksBeforeFollowingALinkThatReplacedTheFileAndNoWritesNothing)
{
    plantLink(page, outside);
    t.shell.answerNextMessage(Msg::No);
    t.run("mnuSave");
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_EQ(t.shell.messages[0].prompt, question(outside));
    EXPECT_EQ(t.shell.messages[0].style, Msg::YesNo + Msg::Exclamation + Msg::DefaultButton2);
    EXPECT_EQ(readBytes(outside), "precious\n");
    EXPECT_TRUE(t.s().hasUnsavedChanges(t.s().ActiveDocument));

    // Closing the window asks to save; Yes meets the same question, and No keeps the window.
    t.shell.answerNextMessage(Msg::Yes);
    t.shell.answerNextMessage(Msg::No);
    t.run("mnuCloseForm");
    EXPECT_EQ(questionsAsked(), 2);
    EXPECT_EQ(t.s().openDocuments().size(), 1u);
    EXPECT_EQ(readBytes(outside), "precious\n");

    // Yes writes there, as asked; from then on that is the file, and no question comes again.
    t.shell.answerNextMessage(Msg::Yes);
    t.run("mnuSave");
    EXPECT_EQ(readBytes(outside), "<P>page\r\n<P>edit\r\n");
    EXPECT_FALSE(t.s().hasUnsavedChanges(t.s().ActiveDocument));
    type("!");
    t.run("mnuSave");
    EXPECT_EQ(questionsAsked(), 3);
}

// What counts as another file: the path, or a folder on it, now leading elsewhere. A file
// replaced in its place (another program's save), or a link that still leads to the file,
// is the same file (another program's save asks only whether to save over its version).
TEST_F(PlantedLink, OnlyAPathThatLeadsElsewhereAsks)
{
    struct Case {
        const char* what;
        std::function<void(PlantedLink&)> change;
        bool asks;
    };
    const std::vector<Case> cases = {
        {"replaced in place",
         [](PlantedLink& f) {
             writeBytes(f.page + ".new", "other program");
             QFile::remove(f.page);
             QFile::rename(f.page + ".new", f.page);
         },
         false},
        {"removed", [](PlantedLink& f) { QFile::remove(f.page); }, false},
        {"a link to a file outside", [](PlantedLink& f) { f.plantLink(f.page, f.outside); }, true},
        {"a link to nowhere", [](PlantedLink& f) { f.plantLink(f.page, f.t.dir.filePath("new.txt")); }, true},
        {"its folder a link elsewhere",
         [](PlantedLink& f) {
             const QString other = f.t.dir.filePath("elsewhere");
             QDir().mkpath(other);
             writeBytes(other + "/index.htm", "theirs");
             QDir(f.site).removeRecursively();
             QFile::link(other, f.site);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(site).removeRecursively();
        QFile::remove(site);
        QDir().mkpath(site);
        writeBytes(page, "<P>page\r\n");
        openFile(t, page);
        type("<P>edit");
        t.shell.messages.clear();
        c.change(*this);
        if (c.asks)
            t.shell.answerNextMessage(Msg::No);
        else if (QFileInfo::exists(page))
            t.shell.answerNextMessage(Msg::Yes); // "changed by another program ... Save over it?"
        t.run("mnuSave");
        EXPECT_EQ(questionsAsked(), c.asks ? 1 : 0);
        EXPECT_EQ(t.s().hasUnsavedChanges(t.s().ActiveDocument), c.asks);
    }
    EXPECT_EQ(readBytes(outside), "precious\n");
}

TEST_F(PlantedLink, APageOpenedThroughALinkSavesThroughItUntilTheLinkIsReaimed)
{
    const QString real = site + "/real.htm";
    const QString alias = site + "/alias.htm";
    writeBytes(real, "<P>real\r\n");
    ASSERT_TRUE(QFile::link(real, alias));
    openFile(t, alias);
    type("<P>more");
    t.shell.messages.clear();
    t.run("mnuSave");
    EXPECT_TRUE(t.shell.messages.empty());
    EXPECT_EQ(readBytes(real), "<P>real\r\n<P>more\r\n");
    EXPECT_TRUE(QFileInfo(alias).isSymLink());

    plantLink(alias, outside);
    type("!");
    t.shell.answerNextMessage(Msg::No);
    t.run("mnuSave");
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_EQ(t.shell.messages[0].prompt,
              alias + " is no longer the file you opened: it now leads to " + outside + ". Save there?");
    EXPECT_EQ(readBytes(outside), "precious\n");
}

// A recovered entry's file name is checked as an opened file's is: against the file it named
// when its entry was written, or, for an entry that does not say, refused unasked only as a link.
TEST_F(PlantedLink, ARecoveredDocumentsSaveChecksItsFileName)
{
    const QString root = t.dir.filePath("recovery");
    {
        TestSession before;
        before.start();
        ASSERT_TRUE(before.s().subsystems().recoveryJournal().start(root));
        openFile(before, page);
        before.text().setSelText("<P>lost ");
        before.s().markActiveModified();
        before.s().subsystems().recoveryJournal().update();
    } // ends without a clean Exit
    plantLink(page, outside);

    TestSession after;
    after.start();
    ASSERT_TRUE(after.s().subsystems().recoveryJournal().start(root));
    after.shell.onForm("Recoveryform", [](FormModel& f) { static_cast<RecoveryForm&>(f).recoverAll(); });
    runStartupRecovery(after.s());
    ASSERT_EQ(after.s().openDocuments().size(), 1u);
    after.shell.answerNextMessage(Msg::No);
    after.run("mnuSave");
    ASSERT_EQ(after.shell.messages.size(), 1u);
    EXPECT_EQ(after.shell.messages[0].prompt, question(outside));
    EXPECT_EQ(readBytes(outside), "precious\n");

    // An entry that records no identity (an older journal's) naming a link: asked too.
    RecoveryEntry old;
    old.caption = "   " + page;
    old.fileName = page;
    old.text = "<P>old entry";
    const QString folder = root + "/session-1-1";
    QDir().mkpath(folder);
    writeBytes(folder + "/document-0.entry", RecoveryFormat::serialize(old));
    TestSession third;
    third.start();
    ASSERT_TRUE(third.s().subsystems().recoveryJournal().start(root));
    third.shell.onForm("Recoveryform", [](FormModel& f) { static_cast<RecoveryForm&>(f).recoverAll(); });
    runStartupRecovery(third.s());
    ASSERT_FALSE(third.s().openDocuments().empty());
    third.s().documentActivated(*third.s().openDocuments().back());
    ASSERT_EQ(third.text().text(), "<P>old entry");
    third.shell.answerNextMessage(Msg::No);
    third.run("mnuSave");
    ASSERT_EQ(third.shell.messages.size(), 1u);
    EXPECT_EQ(third.shell.messages[0].prompt, question(outside));
    EXPECT_EQ(readBytes(outside), "precious\n");
}

} // namespace

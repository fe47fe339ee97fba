// SPDX-License-Identifier: GPL-3.0-or-later
// Checks while the user works: a result whose text changed meanwhile is dropped, big pages
// wait for Check Page, nothing is checked while checking is off, and the problem keys walk
// the list from the caret.

#include "fakevalidator.h"

#include "support/testsession.h"

#include "app/subsystems.h"
#include "checking/checkingcommands.h"
#include "checking/checkscheduler.h"
#include "interfaces/messagebox.h"

#include <gtest/gtest.h>

namespace {

// The scheduler owns the validator, and the fixture keeps a plain pointer to it for setting
// answers and holding checks. That pointer is good as long as the scheduler keeps this validator.
struct Checking : ::testing::Test {
    TestSession t;
    FakeValidator* validator = nullptr;
    MemoryDocumentWindow* window = nullptr;

    void SetUp() override
    {
        t.start();
        auto v = std::make_unique<FakeValidator>();
        // The address is taken before the move, which leaves v null.
        validator = v.get();
        checking().setValidator(std::move(v));
        window = t.window(t.newDocument("Page"));
    }
    CheckScheduler& checking() { return t.s().subsystems().checking(); }
    // Reports the edit to the scheduler as well as changing the text. The tests then call
    // checkDue() to start the check at a point they choose.
    void type(const QString& text)
    {
        window->textbox().setText(text);
        checking().textEdited(*window);
    }
    // Needs an existing entry for the window, as there is after type(). A test that expects none
    // asks the scheduler for the pointer instead.
    const CheckScheduler::Entry& entry() { return *checking().entry(window); }
};

// The held validator fixes the order of events: waiting until it has started ensures that the
// first text is being checked when the second is typed. The dropped check still counts as
// finished, so the count is 1 although there is no result.
TEST_F(Checking, AResultOfChangedTextIsDroppedAndTheLatestTextIsChecked)
{
    validator->holding = true;
    type("<!DOCTYPE html><p>first");
    checking().checkDue();
    validator->waitUntilStarted();
    type("<!DOCTYPE html><p>second"); // while the first check runs
    validator->release();
    checking().waitUntilIdle();
    EXPECT_EQ(checking().finishedChecks(), 1);
    EXPECT_FALSE(entry().hasResult);

    // Columns count from 1 and the doctype is 15 characters long, so column 16 is where the p tag
    // begins.
    validator->answer.messages = {validatorMessage(HtmlValidator::Message::Level::Warning, 1, 16, "W")};
    checking().checkDue();
    checking().waitUntilIdle();
    ASSERT_TRUE(entry().hasResult);
    EXPECT_EQ(validator->lastText, QByteArray("<!DOCTYPE html><p>second"));
    EXPECT_EQ(entry().checkedRevision, entry().revision);
    ASSERT_EQ(entry().result.problems.size(), 1u);
}

TEST_F(Checking, APageClosedDuringItsCheckLeavesNothingBehind)
{
    validator->holding = true;
    type("<!DOCTYPE html><p>closing");
    checking().checkDue();
    validator->waitUntilStarted();
    // The changed page asks about saving while it closes, so the answer is queued before the
    // command runs.
    t.shell.answerNextMessage(Msg::No); // not saved
    t.run("mnuCloseForm");
    ASSERT_EQ(t.s().openDocuments().size(), 0u);
    validator->release();
    checking().waitUntilIdle();
    EXPECT_EQ(checking().finishedChecks(), 1);
    window = t.window(t.newDocument("Next"));
    // Entries are looked up by window pointer. If the new window got the address of the closed
    // one, an entry left behind would turn up here.
    EXPECT_EQ(checking().entry(window), nullptr);
}

TEST_F(Checking, BigPagesWaitForCheckPageAndOffChecksNothing)
{
    // One character over the limit is enough to hold the page back until the command asks for it.
    type(QString(CheckScheduler::LargePageChars + 1, QLatin1Char('x')));
    checking().checkDue();
    checking().waitUntilIdle();
    EXPECT_EQ(entry().status, CheckScheduler::Status::TooLarge);
    EXPECT_EQ(checking().finishedChecks(), 0);
    t.run("mnuCheckPage");
    checking().waitUntilIdle();
    EXPECT_TRUE(entry().hasResult);

    // With checking off, the count stays at the 1 from before, and the command shows a message
    // instead of starting a check.
    checking().setEnabled(false);
    type("<p>");
    checking().checkDue();
    checking().waitUntilIdle();
    EXPECT_EQ(checking().finishedChecks(), 1);
    t.shell.answerNextMessage(Msg::Ok);
    t.run("mnuCheckPage");
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_TRUE(t.shell.messages[0].prompt.contains("Validate=0"));
}

TEST_F(Checking, TheSettingTurnsCheckingOff)
{
    TestSession off;
    // The setting is written before start(), so the session comes up with it. The fixture's own
    // session has separate settings and stays on.
    off.settings->write("Defaults", "Validate", "0");
    off.start();
    EXPECT_FALSE(off.s().subsystems().checking().enabled());
    EXPECT_TRUE(checking().enabled());
}

TEST_F(Checking, NextAndPreviousProblemSelectFromTheCaretRoundTheEnds)
{
    using Level = HtmlValidator::Message::Level;
    validator->answer.messages = {validatorMessage(Level::Error, 1, 5, "A"), validatorMessage(Level::Warning, 2, 1, "B")};
    type("<!DOCTYPE html>\r\n<b>x</b>");
    checking().checkDue();
    checking().waitUntilIdle();
    EditBuffer& text = window->textbox();
    text.setSelStart(0);
    const struct {
        const char* command;
        int selStart, selLength;
    } steps[] = {{"mnuNextProblem", 4, 5},
                 {"mnuNextProblem", 17, 3},
                 {"mnuNextProblem", 4, 5},
                 {"mnuPreviousProblem", 17, 3},
                 {"mnuPreviousProblem", 4, 5}};
    for (const auto& s : steps) {
        t.run(s.command);
        EXPECT_EQ(text.selStart(), s.selStart) << s.command;
        EXPECT_EQ(text.selLength(), s.selLength) << s.command;
    }

    // Without problems there is nothing to select, and the command answers with one beep, counted
    // from the number before it.
    validator->answer.messages.clear();
    type("<!DOCTYPE html>");
    checking().checkDue();
    checking().waitUntilIdle();
    const int beeps = t.shell.beeps;
    t.run("mnuNextProblem");
    EXPECT_EQ(t.shell.beeps, beeps + 1);
}

} // namespace

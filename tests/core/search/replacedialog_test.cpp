// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testsession.h"

#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "search/searchstate.h"
#include "app/subsystems.h"

#include <gtest/gtest.h>

namespace {

// Drives the replace dialog through its buttons over a single document and checks text, selection,
// status line, beeps and messages. Apart from the test of opening itself, the tests call open,
// which sets the text, clears the modified flag, runs the menu command and only then fills the two
// boxes. Button 0 selects the next occurrence; button 2 replaces the selection and moves on to the
// next one, so a walk is one press of 0 followed by presses of 2. ReplaceAll does the whole text
// in one press.
struct ReplaceDialogTest : ::testing::Test {
    TestSession t;
    int doc = 0;

    void SetUp() override
    {
        t.start();
        doc = t.newDocument("page");
        // Plays the window's part: showing the form activates it. The cast holds because the form
        // shown under this name is the ReplaceDialog.
        t.shell.onForm("Replaceform", [](FormModel& f) { static_cast<ReplaceDialog&>(f).activate(); });
    }
    ReplaceDialog& dialog() { return t.s().subsystems().search().replaceform; }
    EditBuffer& text() { return t.text(); }
    void open(const QString& text, const QString& find, const QString& with)
    {
        this->text().setText(text);
        t.s().setModified(doc, false);
        t.run("mnuReplace");
        // Filled after the command has run, because opening may itself put the selected text into
        // this box.
        dialog().Replacebox0 = find;
        dialog().Replacebox1 = with;
    }
    std::pair<int, int> selection() { return {text().selStart(), text().selLength()}; }
};

TEST_F(ReplaceDialogTest, BothTextsAreNeeded)
{
    const std::pair<const char*, const char*> cases[] = {{"", "x"}, {"a", ""}, {"a", "   "}, {"  ", "b"}};
    for (const auto& [find, with] : cases) {
        for (int button : {0, 2, 3}) {
            SCOPED_TRACE(testing::Message() << '"' << find << "\" \"" << with << "\" button " << button);
            open("a cat", find, with);
            t.shell.messages.clear();
            // Set after open, whose activation moves the caret to the top. With cat selected,
            // button 2 has something to replace, so the unchanged text is due to the check of the
            // boxes.
            text().setSelStart(2);
            text().setSelLength(3);
            dialog().okButton(button);
            ASSERT_EQ(t.shell.messages.size(), 1u);
            EXPECT_EQ(t.shell.messages[0].prompt, "Please specify both 'search' and 'replace' text.");
            EXPECT_EQ(t.shell.messages[0].style, Msg::OkOnly);
            EXPECT_EQ(t.shell.messages[0].title, "Tagloom Duv95 ");
            EXPECT_EQ(text().text(), "a cat");
        }
    }
}

TEST_F(ReplaceDialogTest, ReplaceNeedsASelection)
{
    open("a cat", "cat", "dog");
    dialog().okButton(2);
    EXPECT_EQ(text().text(), "a cat");
    EXPECT_FALSE(t.s().isModified(doc));
    EXPECT_EQ(t.shell.beeps, 0);
}

TEST_F(ReplaceDialogTest, StartNextThenReplaceWalksThroughTheDocument)
{
    open("a cat, a cat", "cat", "dog");
    dialog().okButton(0);
    EXPECT_EQ(selection(), std::pair(2, 3));
    dialog().okButton(2);
    EXPECT_EQ(text().text(), "a dog, a cat");
    EXPECT_TRUE(t.s().isModified(doc));
    EXPECT_EQ(selection(), std::pair(9, 3));
    dialog().okButton(2);
    EXPECT_EQ(text().text(), "a dog, a dog");
    EXPECT_EQ(t.shell.beeps, 1);
    EXPECT_EQ(dialog().comments, "Not found");
    // The status line stays while the dialog is loaded.
    dialog().Replacebox0 = "dog";
    // Activation moves the caret back to the top; from the end of the text the first dog at 2
    // would not be found.
    dialog().activate();
    dialog().okButton(0);
    EXPECT_EQ(selection(), std::pair(2, 3));
    EXPECT_EQ(dialog().comments, "Not found");
}

// The walk resumes directly behind the inserted text: an occurrence right after it is not
// passed over and the replacement is not matched again.
TEST_F(ReplaceDialogTest, AfterAReplacementTheSearchGoesOnDirectlyBehindIt)
{
    struct Case {
        const char* text;
        const char* find;
        const char* with;
        const char* result;
    };
    // In the first row aa at 0 becomes b, the search resumes at 1 and finds the remaining aa
    // there. In the third row the replacement matches the search text itself, since case is
    // ignored; a search from the start of the inserted text would find it again without end.
    const Case cases[] = {
        {"aaaa", "aa", "b", "bb"},
        {"xaxa", "a", "ab", "xabxab"},
        {"catcat", "CAT", "cat", "catcat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        open(c.text, c.find, c.with);
        dialog().okButton(0);
        // The walk is over when nothing is selected any more; the limit of 10 keeps an endless
        // walk from hanging the test.
        for (int i = 0; i < 10 && !text().selText().isEmpty(); ++i)
            dialog().okButton(2);
        EXPECT_EQ(text().text(), c.result);
        dialog().okButton(1);
    }
}

TEST_F(ReplaceDialogTest, AnOccurrenceAtTheEndIsFoundOnce)
{
    open("ab", "b", "c");
    dialog().okButton(0);
    EXPECT_EQ(selection(), std::pair(1, 1));
    // The search resumes behind the selected b, at 2, where the text ends. The failed search
    // leaves an empty selection there, unlike the search dialog, which keeps the last occurrence
    // selected.
    dialog().okButton(0);
    EXPECT_EQ(t.shell.beeps, 1);
    EXPECT_EQ(selection(), std::pair(2, 0));
}

TEST_F(ReplaceDialogTest, ReturningToTheDialogPutsTheCaretAtTheTop)
{
    open("one two", "two", "2");
    text().setSelStart(5);
    text().setSelLength(2);
    dialog().activate();
    EXPECT_EQ(selection(), std::pair(0, 0));
}

TEST_F(ReplaceDialogTest, OpeningTakesTheSelectionAndFocusesTheFirstEmptyBox)
{
    text().setText("one two");
    text().setSelStart(4);
    text().setSelLength(3);
    QStringList focused;
    // Connected before the command, since the request comes while the dialog opens. The selected
    // word fills the first box, so the second is the first empty one.
    QObject::connect(&dialog(), &ReplaceDialog::focusRequested, [&](const QString& n) { focused << n; });
    t.run("mnuReplace");
    EXPECT_EQ(dialog().Replacebox0, "two");
    EXPECT_EQ(focused, QStringList{"Replacebox(1)"});
}

TEST_F(ReplaceDialogTest, EmptyDocumentOrNoTextBoxDoNothing)
{
    open("", "x", "y");
    dialog().okButton(0);
    EXPECT_EQ(t.shell.beeps, 0);
    EXPECT_EQ(dialog().comments, "");

    text().setText("x x");
    text().setSelStart(0);
    text().setSelLength(1);
    // Without a text box, buttons and activation must leave the selected x alone: button 2 would
    // otherwise replace it, and activate would drop the selection to length 0.
    t.shell.frameDesignerActive = true;
    dialog().okButton(2);
    dialog().okButton(0);
    dialog().activate();
    EXPECT_EQ(text().text(), "x x");
    EXPECT_EQ(selection(), std::pair(0, 1));
    EXPECT_EQ(t.shell.beeps, 0);
}

TEST_F(ReplaceDialogTest, ReplaceAllReplacesEveryOccurrenceFromTheTop)
{
    struct Case {
        const char* text;
        const char* find;
        const char* with;
        bool matchCase;
        const char* result;
        const char* status;
    };
    const Case cases[] = {
        {"a cat, A CAT, a Cat", "cat", "dog", false, "a dog, A dog, a dog", "3 replaced."},
        {"a cat, A CAT, a Cat", "cat", "dog", true, "a dog, A CAT, a Cat", "1 replaced."},
        {"catcat", "cat", "dog", true, "dogdog", "2 replaced."},
        // Left to right, not overlapping, and a replacement is never matched again.
        {"aaaaa", "aa", "a", true, "aaa", "2 replaced."},
        {"xaxa", "a", "ab", true, "xabxab", "2 replaced."},
        {"<P>\r\n<P>", "<p>", "<P ALIGN=CENTER>", false, "<P ALIGN=CENTER>\r\n<P ALIGN=CENTER>", "2 replaced."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        open(c.text, c.find, c.with);
        dialog().Sensitivecheck = c.matchCase;
        // Wherever the caret is: the walk starts at the top.
        text().setSelStart(text().length());
        dialog().okButton(ReplaceDialog::ReplaceAll);
        EXPECT_EQ(text().text(), c.result);
        EXPECT_EQ(dialog().comments, c.status);
        EXPECT_TRUE(t.s().isModified(doc));
        EXPECT_EQ(t.shell.beeps, 0);
        dialog().okButton(ReplaceDialog::Close);
    }
}

TEST_F(ReplaceDialogTest, ReplaceAllIsOneUndoStepAndCountsWithSeparators)
{
    QString page;
    // More than 999 hits, so that the count shows its separator. The closing tags do not contain
    // the search text and stay as they are.
    for (int i = 0; i < 7940; ++i)
        page += QStringLiteral("<B>x</B> ");
    const QString original = "<HTML>" + page + "</HTML>";
    open(original, "<B>", "<STRONG>");
    dialog().okButton(ReplaceDialog::ReplaceAll);
    EXPECT_EQ(dialog().comments, "7,940 replaced.");
    EXPECT_EQ(text().text().count("<STRONG>"), 7940);
    EXPECT_EQ(text().text().count("<B>"), 0);
    // The caret rests behind the last replacement.
    EXPECT_EQ(text().selStart(), text().text().lastIndexOf("<STRONG>") + 8);
    EXPECT_EQ(text().selLength(), 0);
    ASSERT_TRUE(text().canUndo());
    // One undo has to bring back the whole text; with one step per hit, 7,939 replacements would
    // remain.
    text().undo();
    EXPECT_EQ(text().text(), original);
}

TEST_F(ReplaceDialogTest, ReplaceAllWithoutAnOccurrenceChangesNothing)
{
    open("a cat", "CAT", "dog");
    dialog().Sensitivecheck = true;
    dialog().okButton(ReplaceDialog::ReplaceAll);
    EXPECT_EQ(text().text(), "a cat");
    EXPECT_FALSE(t.s().isModified(doc));
    EXPECT_EQ(t.shell.beeps, 1);
    EXPECT_EQ(dialog().comments, "Not found");

    // Nothing to replace in: no text box, or an empty one.
    t.shell.frameDesignerActive = true;
    dialog().okButton(ReplaceDialog::ReplaceAll);
    t.shell.frameDesignerActive = false;
    text().setText("");
    dialog().okButton(ReplaceDialog::ReplaceAll);
    // Still the one beep from the search above: with nothing to search in, the button stays
    // silent.
    EXPECT_EQ(t.shell.beeps, 1);
}

} // namespace

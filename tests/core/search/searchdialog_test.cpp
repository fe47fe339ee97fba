// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testsession.h"

#include "interfaces/editbuffer.h"
#include "search/searchstate.h"
#include "app/subsystems.h"

#include <gtest/gtest.h>

namespace {

// The search dialog over one document; showing the dialog activates it, as the window does.
struct SearchDialogTest : ::testing::Test {
    TestSession t;
    int doc = 0;

    void SetUp() override
    {
        t.start();
        doc = t.newDocument("page");
        t.shell.onForm("Searchform", [](FormModel& f) { static_cast<SearchDialog&>(f).activate(); });
    }
    SearchDialog& dialog() { return t.s().subsystems().search().searchform; }
    EditBuffer& text() { return t.text(); }
    // With the defaults nothing is selected, so a dialog opened afterwards starts with an empty
    // box; a selection passed here goes into the box and is searched for at once.
    void setText(const QString& s, int selStart = 0, int selLength = 0)
    {
        text().setText(s);
        text().setSelStart(selStart);
        text().setSelLength(selLength);
    }
    // Opens the dialog with an empty box, then types the search text.
    void openWith(const QString& searchText, bool matchCase = false)
    {
        t.run("mnuSearch");
        dialog().searchbox0 = searchText;
        dialog().Sensitivecheck = matchCase;
    }
    std::pair<int, int> selection() { return {text().selStart(), text().selLength()}; }
};

TEST_F(SearchDialogTest, MatchCaseDecidesWhetherBodyMatchesBODY)
{
    for (bool matchCase : {false, true}) {
        SCOPED_TRACE(matchCase);
        setText("<html><body>");
        openWith("BODY", matchCase);
        dialog().okButton(0);
        // The match starts at 7, behind the six characters of the first tag and the next angle
        // bracket. With case matched nothing is found and the caret stays at the top.
        EXPECT_EQ(selection(), matchCase ? std::pair(0, 0) : std::pair(7, 4));
        EXPECT_EQ(dialog().Comments, matchCase ? "Not found" : "");
        // Closing unloads the dialog, so the second round opens it afresh instead of activating
        // the one from the first.
        dialog().okButton(1);
    }
}

TEST_F(SearchDialogTest, FindsEachOccurrenceThenBeepsAndSaysNotFound)
{
    setText("xx cat yy cat zz");
    openWith("cat");
    dialog().okButton(0);
    EXPECT_EQ(selection(), std::pair(3, 3));
    dialog().okButton(0);
    EXPECT_EQ(selection(), std::pair(10, 3));
    EXPECT_EQ(t.shell.beeps, 0);
    dialog().okButton(0);
    EXPECT_EQ(t.shell.beeps, 1);
    EXPECT_EQ(dialog().Comments, "Not found");
    EXPECT_EQ(selection(), std::pair(10, 3)); // the caret stays
    EXPECT_TRUE(t.shell.messages.empty());
    dialog().searchbox0 = "xx";
    // The last occurrence is still selected at 10; without going back to the top the search would
    // go on from there and miss xx at 0.
    dialog().option1Click(SearchDialog::Top);
    dialog().okButton(0);
    EXPECT_EQ(dialog().Comments, "");        // each press clears the status line
    EXPECT_EQ(selection(), std::pair(0, 2)); // an occurrence at the very top is found
}

TEST_F(SearchDialogTest, OccurrencesMayOverlap)
{
    setText("xaaa");
    openWith("aa");
    text().setSelStart(1);
    text().setSelLength(2);
    // With aa selected at 1 the next search starts at 2, one behind the start of the selection.
    // Resuming at its end, 3, would leave a single a and find nothing.
    dialog().okButton(0);
    EXPECT_EQ(selection(), std::pair(2, 2));
}

TEST_F(SearchDialogTest, BlanksOnlyDoNothing)
{
    setText("a   b");
    openWith("   ");
    // Three blanks do stand at the caret, so a search that took the box literally would select
    // them.
    text().setSelStart(1);
    dialog().okButton(0);
    EXPECT_EQ(selection(), std::pair(1, 0));
    EXPECT_EQ(t.shell.beeps, 0);
    EXPECT_EQ(dialog().Comments, "");
    EXPECT_TRUE(t.shell.messages.empty());
}

TEST_F(SearchDialogTest, OpeningWithASelectedWordSearchesForItFromTheTop)
{
    setText("one two one two", 12, 3);
    t.run("mnuSearch");
    EXPECT_EQ(dialog().searchbox0, "two");
    EXPECT_EQ(dialog().Option1, SearchDialog::Top);
    // The search runs during the opening and starts at the top, so it selects the occurrence at 4
    // and not the one at 12 that the word was taken from.
    EXPECT_EQ(selection(), std::pair(4, 3));
    // Showing it again only activates it: the box keeps its text, the search goes on from
    // the caret.
    text().setSelStart(6);
    text().setSelLength(1);
    t.run("mnuSearch");
    EXPECT_EQ(dialog().searchbox0, "two");
    EXPECT_EQ(dialog().Option1, SearchDialog::InsertionPoint);
    // From 6 the next occurrence is at 12; the selected o was not taken over as search text.
    EXPECT_EQ(selection(), std::pair(12, 3));
    EXPECT_EQ(t.shell.formsShown.count("Searchform"), 2);
}

TEST_F(SearchDialogTest, CloseUnloadsSoTheNextOpeningStartsAfresh)
{
    setText("alpha beta", 6, 4);
    t.run("mnuSearch");
    dialog().Sensitivecheck = true;
    dialog().okButton(1);
    EXPECT_FALSE(dialog().isLoaded());
    EXPECT_FALSE(dialog().isShown());
    setText("alpha beta", 0, 5);
    t.run("mnuSearch");
    EXPECT_EQ(dialog().searchbox0, "alpha");
    EXPECT_FALSE(dialog().Sensitivecheck);
}

TEST_F(SearchDialogTest, WithoutATextBoxNothingHappens)
{
    setText("find me", 0, 4);
    t.shell.frameDesignerActive = true;
    t.run("mnuSearch");
    dialog().searchbox0 = "me";
    // The search text stands at 5, so a search that reached the document would move the selection
    // there.
    dialog().okButton(0);
    dialog().option1Click(SearchDialog::Top);
    EXPECT_EQ(dialog().searchbox0, "me");
    EXPECT_EQ(t.shell.beeps, 0);
    EXPECT_EQ(dialog().Comments, "");
    EXPECT_EQ(selection(), std::pair(0, 4));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/testsession.h"

#include "interfaces/editbuffer.h"
#include "search/searchstate.h"
#include "app/subsystems.h"

#include <gtest/gtest.h>

namespace {

// Calls Find Next Again four times on one document: the first call only loads the dialog, the next
// two select the occurrences at 0 and 8.
TEST(FindNextAgain, OpensTheSearchDialogThenFindsTheNextOccurrenceFromTheDocument)
{
    TestSession t;
    t.start();
    t.newDocument("page");
    SearchDialog& dialog = t.s().subsystems().search().searchform;
    t.text().setText("cat and cat");

    runFindNextAgain(t.s()); // not loaded yet: as Edit > Search
    ASSERT_TRUE(dialog.isLoaded());
    dialog.searchbox0 = "cat";
    runFindNextAgain(t.s());
    EXPECT_EQ(t.text().selStart(), 0);
    EXPECT_EQ(t.text().selLength(), 3);
    runFindNextAgain(t.s());
    EXPECT_EQ(t.text().selStart(), 8);
    // No occurrence is left behind 8, and the search does not start over at the top.
    runFindNextAgain(t.s());
    EXPECT_EQ(t.text().selStart(), 8);
    EXPECT_EQ(dialog.Comments, "Not found");
    EXPECT_EQ(t.shell.beeps, 1);
}

} // namespace

/*
 * Checks that two new documents take cells 1 and 2 in turn and that index 0 yields none.
 */
#include "support/testsession.h"

#include "app/editbuffer.h"

#include <gtest/gtest.h>

TEST(DocumentTable, NewTwiceGivesCellsOneAndTwo)
{
    TestSession t;
    t.start();
    EXPECT_EQ(t.newDocument("a"), 1);
    EXPECT_EQ(t.newDocument("b"), 2);
    EXPECT_EQ(t.window(1)->tag(), "1");
    EXPECT_EQ(t.window(2)->tag(), "2");
    EXPECT_EQ(t.s().openDocument(0), nullptr);
}

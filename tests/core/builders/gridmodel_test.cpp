// SPDX-License-Identifier: GPL-3.0-or-later
#include "builders/gridmodel.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Every cell as "r,c" so moves and drops are visible.
void fillCoordinates(GridModel& g)
{
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c)
            g.setTextAt(r, c, QString("%1,%2").arg(r).arg(c));
}

}  // namespace

// The third constructor argument of the second grid makes one row fixed, so the current row, the
// top row and the selection all start at row 1 instead of 0.
TEST(GridModel, StartsEmptyWithTheCurrentCellOutsideTheFixedOnes)
{
    GridModel table(24, 2);
    EXPECT_EQ(table.rows(), 24);
    EXPECT_EQ(table.cols(), 2);
    EXPECT_EQ(table.row(), 0);
    EXPECT_EQ(table.col(), 0);
    EXPECT_EQ(table.text(), "");

    GridModel mailto(13, 4, 1, 0);
    EXPECT_EQ(mailto.row(), 1);
    EXPECT_EQ(mailto.topRow(), 1);
    EXPECT_EQ(mailto.selStartRow(), 1);
}

// text() and setText() work on whichever cell is current. Moving to row 0 keeps column 1, so the
// empty text read there is that of cell 0,1.
TEST(GridModel, TextFollowsTheCurrentCell)
{
    GridModel g(5, 3);
    g.setRow(2);
    g.setCol(1);
    g.setText("x");
    EXPECT_EQ(g.textAt(2, 1), "x");
    g.setRow(0);
    EXPECT_EQ(g.text(), "");
    g.setRow(2);
    EXPECT_EQ(g.text(), "x");
}

TEST(GridModel, RowColChangeIsRaisedSynchronouslyAfterTheMoveAndOnlyOnAMove)
{
    GridModel g(10, 3);
    std::vector<std::pair<int, int>> seen;
    // The handler reads the position back from the grid, so an event raised before the move was
    // stored would record the old cell.
    QObject::connect(&g, &GridModel::RowColChange, [&] { seen.emplace_back(g.row(), g.col()); });

    g.setRow(4);
    ASSERT_EQ(seen.size(), 1u);  // before setRow returned
    g.setCol(2);
    g.setRow(4);                 // no move, no event
    g.setCol(2);
    // Row and column both change here, from 4,2 to 7,0, yet one event is expected, with no stop at
    // 7,2 or 4,0.
    g.userMoveTo(7, 0);
    g.setRow(99);                // refused, no event

    const std::vector<std::pair<int, int>> expected{{4, 0}, {4, 2}, {7, 0}};
    EXPECT_EQ(seen, expected);
}

// The grid starts with 6 rows, and each move to row r finds r + 5 rows and adds one. Row 1 makes 7
// and row 19 makes 25. Without that growth the move to row 6 would be refused. Adding a row does
// not move the current cell, so the handler does not set itself off again.
TEST(GridModel, AHandlerMayGrowTheGridFromInsideRowColChange)
{
    GridModel g(6, 2);
    QObject::connect(&g, &GridModel::RowColChange, [&] {
        if (g.row() >= g.rows() - 5)
            g.setRows(g.rows() + 1);
    });
    for (int r = 1; r < 20; ++r)
        ASSERT_TRUE(g.setRow(r)) << r;
    EXPECT_EQ(g.rows(), 25);
    EXPECT_EQ(g.row(), 19);
}

TEST(GridModel, OutOfRangeAndFixedPositionsAreRefusedAndChangeNothing)
{
    // op hands back the result of the grid call, and "what" names the case in a failure.
    struct Case {
        const char* what;
        std::function<bool(GridModel&)> op;
    };
    // The indexes fit the grid built in the loop below: 6 rows, 3 columns and one fixed row. The
    // last valid row is 5, the last column 2, and the current cell may not enter row 0. Shrinking
    // to 1 row is refused as well, because only the fixed row would remain.
    const std::vector<Case> cases{
        {"row -1", [](GridModel& g) { return g.setRow(-1); }},
        {"row = rows", [](GridModel& g) { return g.setRow(g.rows()); }},
        {"fixed row", [](GridModel& g) { return g.setRow(0); }},
        {"col = cols", [](GridModel& g) { return g.setCol(g.cols()); }},
        {"col -1", [](GridModel& g) { return g.setCol(-1); }},
        {"text row", [](GridModel& g) { return g.setTextAt(6, 0, "x"); }},
        {"text col", [](GridModel& g) { return g.setTextAt(1, 3, "x"); }},
        {"sel start row", [](GridModel& g) { return g.setSelStartRow(6); }},
        {"sel end col", [](GridModel& g) { return g.setSelEndCol(-1); }},
        {"rows = fixed", [](GridModel& g) { return g.setRows(1); }},
        {"cols 0", [](GridModel& g) { return g.setCols(0); }},
        {"add item past end", [](GridModel& g) { return g.addItem("a", 7); }},
        {"add item in fixed row", [](GridModel& g) { return g.addItem("a", 0); }},
        {"remove fixed row", [](GridModel& g) { return g.removeItem(0); }},
        {"remove past end", [](GridModel& g) { return g.removeItem(6); }},
        {"top row fixed", [](GridModel& g) { return g.setTopRow(0); }},
        {"row height", [](GridModel& g) { return g.setRowHeight(6, 600); }},
        {"col width", [](GridModel& g) { return g.setColWidth(3, 600); }},
        {"user move to fixed", [](GridModel& g) { return g.userMoveTo(0, 1); }},
    };
    for (const Case& c : cases) {
        // A new grid for each case keeps one case from affecting the next.
        GridModel g(6, 3, 1, 0);
        fillCoordinates(g);
        g.setRow(2);
        g.setCol(1);
        int events = 0;
        // Connected after the two moves that set up the current cell, so only events from the
        // refused call are counted.
        QObject::connect(&g, &GridModel::RowColChange, [&] { ++events; });
        EXPECT_FALSE(c.op(g)) << c.what;
        EXPECT_FALSE(g.lastError().isEmpty()) << c.what;
        EXPECT_EQ(g.rows(), 6) << c.what;
        EXPECT_EQ(g.cols(), 3) << c.what;
        EXPECT_EQ(g.row(), 2) << c.what;
        EXPECT_EQ(g.col(), 1) << c.what;
        // The last cell and the last row's height are the first to be lost if a refused call had
        // shrunk the grid.
        EXPECT_EQ(g.textAt(5, 2), "5,2") << c.what;
        EXPECT_EQ(g.rowHeight(5), GridModel::DefaultRowHeight) << c.what;
        EXPECT_EQ(events, 0) << c.what;
    }
    GridModel g(6, 3, 1, 0);
    // The refused move leaves an error behind, and the valid one after it has to clear it.
    g.setRow(99);
    g.setRow(3);
    EXPECT_TRUE(g.lastError().isEmpty());
}

TEST(GridModel, CountsAddEmptyCellsAndDropCellsBeyondASmallerCount)
{
    GridModel g(4, 4);
    fillCoordinates(g);
    g.setRow(3);
    g.setCol(3);
    // The current cell and the end of the selection both sit at 3,3, outside the smaller grid to
    // come, so both have to be pulled in.
    g.setSelection(1, 1, 3, 3);
    int events = 0;
    QObject::connect(&g, &GridModel::RowColChange, [&] { ++events; });

    ASSERT_TRUE(g.setCols(2));
    ASSERT_TRUE(g.setRows(2));
    EXPECT_EQ(g.row(), 1);          // pulled back inside
    EXPECT_EQ(g.col(), 1);
    EXPECT_EQ(g.selEndRow(), 1);
    EXPECT_EQ(g.selEndCol(), 1);
    // One event for each call: setCols moves the column from 3 to 1, then setRows does the same
    // for the row.
    EXPECT_EQ(events, 2);

    ASSERT_TRUE(g.setCols(4));
    ASSERT_TRUE(g.setRows(4));
    // Cell 1,1 lay inside the smaller grid and keeps its text through both changes.
    EXPECT_EQ(g.textAt(1, 1), "1,1");
    EXPECT_EQ(g.textAt(1, 2), "");  // dropped, not kept aside
    EXPECT_EQ(g.textAt(3, 0), "");
}

// A tab parts the columns and CR LF the rows. Fields past the selection's edge are dropped, as "c"
// and "d" are in the third case and the row "e" in the fourth. Selected cells that the clip does
// not reach keep their "o". The empty clip differs: it clears the whole selection, while "\tb"
// empties only the first cell.
TEST(GridModel, ClipFillsTheSelectionFromItsFirstCell)
{
    struct Case {
        const char* clip;
        QStringList row1;  // columns 0..3 of row 1 afterwards
        QStringList row2;
    };
    // Selection: rows 1-2, columns 1-2 of a grid whose every cell holds "o".
    const std::vector<Case> cases{
        {"a\tb", {"o", "a", "b", "o"}, {"o", "o", "o", "o"}},
        {"a", {"o", "a", "o", "o"}, {"o", "o", "o", "o"}},
        {"a\tb\tc\td", {"o", "a", "b", "o"}, {"o", "o", "o", "o"}},
        {"a\tb\r\nc\td\r\ne", {"o", "a", "b", "o"}, {"o", "c", "d", "o"}},
        {"\tb", {"o", "", "b", "o"}, {"o", "o", "o", "o"}},
        {"", {"o", "", "", "o"}, {"o", "", "", "o"}},
    };
    for (const Case& c : cases) {
        GridModel g(4, 4);
        for (int r = 0; r < 4; ++r)
            for (int col = 0; col < 4; ++col)
                g.setTextAt(r, col, "o");
        g.setSelStartRow(2);  // given end first, then start: read as the range between
        g.setSelEndRow(1);
        g.setSelStartCol(1);
        g.setSelEndCol(2);
        g.setClip(c.clip);
        EXPECT_EQ(g.rowTexts(1), c.row1) << c.clip;
        EXPECT_EQ(g.rowTexts(2), c.row2) << c.clip;
        // Row 0 lies outside the selection and must stay untouched.
        EXPECT_EQ(g.rowTexts(0), QStringList({"o", "o", "o", "o"})) << c.clip;
    }
}

TEST(GridModel, ClipReadsTheSelection)
{
    GridModel g(3, 3);
    fillCoordinates(g);
    g.setSelection(0, 1, 1, 2);
    // Columns are joined by a tab and rows by a single CR, with none after the last row.
    EXPECT_EQ(g.clip(), "0,1\t0,2\r1,1\t1,2");
}

TEST(GridModel, AddItemInsertsARowBeforeTheIndexAndWidensForExtraFields)
{
    GridModel g(3, 2);
    fillCoordinates(g);
    g.setRow(1);
    int events = 0;
    QObject::connect(&g, &GridModel::RowColChange, [&] { ++events; });

    // The old row 1 moves down to row 2 with its text. The current index stays 1, so no event is
    // raised although another row now lies under it.
    ASSERT_TRUE(g.addItem("a\tb", 1));
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.rowTexts(1), QStringList({"a", "b"}));
    EXPECT_EQ(g.rowTexts(2), QStringList({"1,0", "1,1"}));
    EXPECT_EQ(g.row(), 1);  // same index, now the new row
    EXPECT_EQ(events, 0);

    // One field for two columns leaves the second cell empty.
    ASSERT_TRUE(g.addItem("x", 0));
    EXPECT_EQ(g.rowTexts(0), QStringList({"x", ""}));

    // Without an index the row goes to the end. The grid has 5 rows by now, 3 plus the two
    // inserted, so the new one has index 5. The rows already there get an empty third cell.
    ASSERT_TRUE(g.addItem("p\tq\tr"));  // appended; a third column appears
    EXPECT_EQ(g.cols(), 3);
    EXPECT_EQ(g.rowTexts(5), QStringList({"p", "q", "r"}));
    EXPECT_EQ(g.textAt(0, 2), "");
    EXPECT_EQ(g.rowHeight(5), GridModel::DefaultRowHeight);
}

TEST(GridModel, RemoveItemDeletesTheRowAndKeepsOneRowOutsideTheFixedOnes)
{
    GridModel g(4, 2, 1, 0);
    fillCoordinates(g);
    // The height belongs to the row: once row 2 is removed, the former row 3 takes its index and
    // brings its own default height along.
    g.setRowHeight(2, 600);
    g.setRow(3);
    ASSERT_TRUE(g.removeItem(2));
    EXPECT_EQ(g.rows(), 3);
    EXPECT_EQ(g.rowTexts(2), QStringList({"3,0", "3,1"}));
    EXPECT_EQ(g.rowHeight(2), GridModel::DefaultRowHeight);
    EXPECT_EQ(g.row(), 2);  // the current row was the last: pulled back inside
    ASSERT_TRUE(g.removeItem(1));
    // Two rows are left, one of them fixed, so removing row 1 is refused and the row count stays
    // at 2.
    EXPECT_FALSE(g.removeItem(1));
    EXPECT_EQ(g.rows(), 2);
    EXPECT_EQ(g.rowTexts(0), QStringList({"0,0", "0,1"}));
}

TEST(GridModel, TopRowHeightsWidthsAndVisibility)
{
    GridModel g(30, 2);
    ASSERT_TRUE(g.setTopRow(12));
    EXPECT_EQ(g.topRow(), 12);
    ASSERT_TRUE(g.setRowHeight(3, 600));
    ASSERT_TRUE(g.setColWidth(1, 2400));
    EXPECT_EQ(g.rowHeight(3), 600);
    EXPECT_EQ(g.colWidth(1), 2400);
    g.setRows(10);
    // Top row 12 no longer exists with 10 rows, so it falls back to the last one, index 9.
    EXPECT_EQ(g.topRow(), 9);

    std::vector<bool> shown;
    QObject::connect(&g, &GridModel::visibleChanged, [&](bool v) { shown.push_back(v); });
    // The grid starts visible, so the first call is a change and the repeated one is not: three
    // calls give two signals.
    g.setVisible(false);
    g.setVisible(false);
    g.setVisible(true);
    EXPECT_EQ(shown, std::vector<bool>({false, true}));
}

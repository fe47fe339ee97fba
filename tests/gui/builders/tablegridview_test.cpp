// SPDX-License-Identifier: GPL-3.0-or-later
#include "builders/gridmodel.h"
#include "builders/gridview.h"

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QPoint cellCentre(GridView& view, int row, int col)
{
    return view.visualRect(view.model()->index(row, col)).center();
}

}  // namespace

TEST(GridViewGui, ClicksAndKeysMoveTheModelsCurrentCellButNeverIntoFixedRows)
{
    GridModel grid(13, 3, 1, 0);
    grid.setTextAt(0, 0, "Header");
    grid.setTextAt(2, 1, "x");
    GridView view(grid);
    view.resize(600, 400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(view.model()->data(view.model()->index(2, 1)).toString(), "x");

    std::vector<QString> events;
    QObject::connect(&grid, &GridModel::RowColChange, [&] { events.push_back("move"); });
    QObject::connect(&grid, &GridModel::MouseDown, [&] { events.push_back("down"); });
    QObject::connect(&grid, &GridModel::Click, [&] { events.push_back("click"); });

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cellCentre(view, 2, 1));
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_EQ(events, (std::vector<QString>{"move", "down", "click"}));

    events.clear();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cellCentre(view, 0, 2));  // the header row
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(events, (std::vector<QString>{"down", "click"}));

    QTest::keyClick(&view, Qt::Key_Up);
    QTest::keyClick(&view, Qt::Key_Up);  // stops below the header
    EXPECT_EQ(grid.row(), 1);
    QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_EQ(grid.selEndCol(), 2);
    EXPECT_EQ(grid.selStartCol(), 1);

    // Model changes reach the view: sizes in twips, new rows, removed columns.
    grid.setColWidth(0, 1500);
    grid.setRowHeight(3, 600);
    EXPECT_NEAR(view.rowHeight(3), 600 * view.logicalDpiY() / 1440.0, 1.5);
    grid.addItem("a\tb", 1);
    EXPECT_EQ(view.model()->rowCount(), 14);
    EXPECT_EQ(view.model()->data(view.model()->index(1, 1)).toString(), "b");
    grid.setCols(2);
    EXPECT_EQ(view.model()->columnCount(), 2);
    grid.setVisible(false);
    EXPECT_FALSE(view.isVisible());
}

TEST(GridViewGui, TheHeaderRowStaysInViewWhileTheOthersScroll)
{
    GridModel grid(40, 2, 1, 0);
    grid.setTextAt(0, 0, "Header");
    GridView view(grid);
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const int header = view.rowHeight(0);
    const int x = view.columnWidth(0) / 2;

    ASSERT_TRUE(grid.setTopRow(20));
    // Row 20 is the first row seen below the header, and the top of the view is the header.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.visualRect(view.model()->index(20, 0)).top() == header; }, 1000));
    EXPECT_EQ(view.visualRect(view.model()->index(20, 0)).top(), header);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(x, header / 2));
    EXPECT_EQ(grid.row(), 1);  // a click on the header moves nothing
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(x, header + header / 2));
    EXPECT_EQ(grid.row(), 20);
    EXPECT_EQ(grid.topRow(), 20);

    // Moving up past the first row below the header brings that row out below it.
    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_EQ(grid.row(), 19);
    EXPECT_EQ(grid.topRow(), 19);
    EXPECT_EQ(view.visualRect(view.model()->index(19, 0)).top(), header);
    QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.topRow(), 1);

    // Scrolling by the bar writes the first row below the header back.
    view.verticalScrollBar()->setValue(5);
    EXPECT_EQ(grid.topRow(), 6);
}

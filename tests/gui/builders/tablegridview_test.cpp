#include "builders/gridmodel.h"
#include "builders/gridview.h"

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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guitestapp.h"

#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"
#include "builders/gridview.h"
#include "app/subsystems.h"
#include "builders/tablebuilder.h"
#include "interfaces/editbuffer.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Returns null once the builder is closed or hidden, which the tests use as their check that OK or
// Escape has closed it.
QWidget* tableform()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "Tableform" && w->isVisible())
            return w;
    return nullptr;
}

// File > New with a title, answered in the title dialog.
void newDocument(GuiTestApp& g)
{
    // Set up before the command runs, because the modal dialog holds up the code that follows it.
    whenModalShows([](QWidget* dialog) {
        dialog->findChild<QLineEdit*>("TextInputbox")->setText("t");
        dialog->findChild<QPushButton*>("OKbutton(0)")->click();
    });
    g.s().commands().run("mnuNew");
    settle();
}

void clickCell(GridView* grid, int row, int col)
{
    const QRect cell = grid->visualRect(grid->model()->index(row, col));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

}  // namespace

TEST(TableformGui, ASelectedTableIsEditedThroughTheCellEditorAndWrittenBack)
{
    GuiTestApp g;
    newDocument(g);
    EditBuffer& doc = g.activeForm()->textbox();
    // CELLSPACING and CELLPADDING are left without values to show what becomes of them: they are
    // missing from the table written back.
    const QString table = "<TABLE WIDTH=\"80%\" BORDER=2 CELLSPACING= CELLPADDING= >\r\n"
                          "<TR>\r\n\t<TD>a</TD><TD>b</TD>\r\n</TR>\r\n"
                          "<TR>\r\n\t<TD>c</TD><TD>d</TD>\r\n</TR>\r\n</TABLE>";
    doc.setText("<P>\r\n" + table + "\r\n</P>");
    // "<P>" and its line break take 5 characters, so the selection starts at the table and covers
    // exactly it. The text around it must come through unchanged.
    doc.setSelStart(5);
    doc.setSelLength(table.size());
    const int index = g.s().ActiveDocument;
    g.s().setModified(index, false);

    g.action("mnuTables")->trigger();
    settle();
    QWidget* form = tableform();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Table Builder");
    EXPECT_TRUE(form->isWindow());
    EXPECT_EQ(form->parentWidget(), nullptr);  // not a child of the main window
    auto* grid = form->findChild<GridView*>("Thegrid");
    auto* text1 = form->findChild<QLineEdit*>("Text1");
    ASSERT_TRUE(grid && text1);
    // The lists are filled from the selected table: two cells in a row give 2 columns, WIDTH="80%"
    // gives 80 and BORDER=2 gives 2.
    EXPECT_EQ(form->findChild<QComboBox*>("Collist")->currentText(), "2");
    EXPECT_EQ(form->findChild<QComboBox*>("Widthlist")->currentText(), "80");
    EXPECT_EQ(form->findChild<QComboBox*>("Borderlist")->currentText(), "2");
    EXPECT_TRUE(form->findChild<QComboBox*>("Alignlist(1)")->isVisible());

    // This grid has no header row, so row 1 is the second table row and the cell holds "c".
    clickCell(grid, 1, 0);
    EXPECT_EQ(text1->text(), "c");
    EXPECT_TRUE(text1->hasFocus() || QApplication::focusWidget() == text1);
    text1->selectAll();
    QTest::keyClicks(text1, "changed");
    QTest::keyClick(text1, Qt::Key_Tab);  // swallowed: the next cell
    EXPECT_EQ(text1->text(), "d");
    QTest::keyClick(text1, Qt::Key_F9);
    EXPECT_EQ(text1->text(), "d <BR>");
    // The index is the column, counted from 0. One step down chooses right alignment for the
    // second column, so ALIGN=RIGHT appears in that column's cell in both rows.
    QTest::keyClick(form->findChild<QComboBox*>("Alignlist(1)"), Qt::Key_Down);

    // Insert > Tables again only brings the open builder forward.
    g.action("mnuTables")->trigger();
    settle();
    EXPECT_EQ(tableform(), form);

    form->findChild<QPushButton*>("OKButton(0)")->click();
    settle();
    EXPECT_EQ(tableform(), nullptr);
    const QString written = doc.text();
    // The cell still being edited is written too: "d <BR>" was never left with Tab or a click
    // before OK.
    EXPECT_EQ(written, "<P>\r\n<TABLE WIDTH=\"80%\" BORDER=2 >\r\n"
                       "<TR>\r\n\t<TD>a</TD><TD ALIGN=RIGHT>b</TD>\r\n</TR>\r\n"
                       "<TR>\r\n\t<TD>changed</TD><TD ALIGN=RIGHT>d <BR></TD>\r\n</TR>\r\n</TABLE>\r\n</P>");
    // Writing the table back leaves the modified flag as it was, whereas a cut in the cell editor
    // sets it, as the next test shows.
    EXPECT_FALSE(g.s().isModified(index));
}

TEST(TableformGui, CutInTheCellEditorMarksTheDocumentModifiedAndCancelWritesNothing)
{
    GuiTestApp g;
    newDocument(g);
    EditBuffer& doc = g.activeForm()->textbox();
    doc.setText("x");
    const int index = g.s().ActiveDocument;
    // Cleared after setText(), so that a flag found set later comes from the work in the builder.
    g.s().setModified(index, false);

    g.action("mnuTables")->trigger();
    settle();
    QWidget* form = tableform();
    ASSERT_NE(form, nullptr);
    auto* text1 = form->findChild<QLineEdit*>("Text1");
    text1->setFocus();
    settle();
    QTest::keyClicks(text1, "hello");
    // Selects "he", the first two characters of "hello"; the cut leaves "llo" in the editor.
    text1->setSelection(0, 2);
    QTest::keyClick(text1, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(text1->text(), "llo");
    EXPECT_EQ(QApplication::clipboard()->text(), "he");
    // The flag is set although the document's own text has not changed; it is still "x" after
    // Escape.
    EXPECT_TRUE(g.s().isModified(index));
    auto* grid = form->findChild<GridView*>("Thegrid");
    // The cut has to reach the grid just as typed keys do, or the cell would keep "hello" while
    // the editor shows "llo".
    EXPECT_EQ(grid->grid().textAt(0, 0), "llo");

    QTest::keyClick(text1, Qt::Key_Escape);
    settle();
    EXPECT_EQ(tableform(), nullptr);
    EXPECT_EQ(doc.text(), "x");
}

// The grid follows every key typed into the Columns box; columns it drops on the way come
// back when the count grows again.
TEST(TableformGui, TheGridFollowsTheColumnsBoxAtOnce)
{
    GuiTestApp g;
    newDocument(g);
    g.action("mnuTables")->trigger();
    settle();
    QWidget* form = tableform();
    ASSERT_NE(form, nullptr);
    auto* grid = form->findChild<GridView*>("Thegrid");
    auto* columns = form->findChild<QComboBox*>("Collist");
    ASSERT_TRUE(grid && columns);
    // Taken only after the menu has opened the builder, as it refers to the builder that is open
    // now.
    auto& model = *g.s().subsystems().tableBuilder().current;
    // Column 3 is the fourth one, so it is dropped when the count falls to 1, and its text shows
    // whether dropped columns are kept.
    model.Thegrid.setTextAt(0, 3, "four");
    columns->lineEdit()->selectAll();
    QTest::keyClick(columns->lineEdit(), Qt::Key_1);
    settle();
    EXPECT_EQ(grid->model()->columnCount(), 1);
    // The key is added behind the 1 already in the box, so the count becomes 12 and not 2. That
    // brings column 3 back with its text.
    QTest::keyClick(columns->lineEdit(), Qt::Key_2);
    settle();
    EXPECT_EQ(grid->model()->columnCount(), 12);
    EXPECT_EQ(model.Thegrid.textAt(0, 3), "four");
}

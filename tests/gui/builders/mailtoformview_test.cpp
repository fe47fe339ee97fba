// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guitestapp.h"

#include "app/masterform.h"
#include "builders/gridmodel.h"
#include "builders/gridview.h"
#include "builders/mailtoform.h"
#include "interfaces/editbuffer.h"
#include "app/subsystems.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

Masterform* newDocument(GuiTestApp& t)
{
    whenModalShows([](QWidget* dialog) {
        if (auto* ok = dialog->findChild<QPushButton*>("OKbutton(0)"))
            ok->click();
    });
    t.action("mnuNew")->trigger();
    settle();
    return t.activeForm();
}

// visualRect() answers in viewport coordinates, so the click is sent to the viewport and not to
// the grid itself. Rows and columns count from 0.
void clickCell(GridView* grid, int row, int col)
{
    const QRect cell = grid->visualRect(grid->model()->index(row, col));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    settle();
}

} // namespace

TEST(MailtoFormView, TextBoxesFromTheInsertMenuLandInANewForm)
{
    GuiTestApp t;
    Masterform* doc = newDocument(t);
    ASSERT_NE(doc, nullptr);
    doc->textbox().setText("<BODY>\r\n</BODY>");
    // Position 6 lies just after "<BODY>" and before its line break. The form goes in there, so
    // that line break ends up after "</FORM>".
    doc->textbox().setSelStart(6);

    t.action("mnuMailto")->trigger();
    settle();
    QWidget* form = nullptr;
    // The builder is a top-level window, so it is searched for among those and not under the main
    // window. Hidden windows of the same name are passed over.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "Mailtoform" && w->isVisible())
            form = w;
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isWindow());
    EXPECT_EQ(form->windowTitle(), "Mailto Form Builder");
    // A window of its own, not a child in the main window's MDI area.
    EXPECT_EQ(t.main().activeChild(), doc);

    auto* email = form->findChild<QLineEdit*>("Emailbox");
    ASSERT_NE(email, nullptr);
    EXPECT_EQ(form->findChild<QLineEdit*>("Submitbox")->text(), "SEND");
    QTest::keyClicks(email, "me@example.com");

    auto* list = form->findChild<QListWidget*>("Selectionlist");
    ASSERT_NE(list, nullptr);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    settle();
    auto* page = form->findChild<QGroupBox*>("Frame1(0)");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(list->isVisible());

    auto* grid = form->findChild<GridView*>("Thegrid(0)");
    auto* entry = form->findChild<QLineEdit*>("Entry(0)");
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(entry, nullptr);
    // One line edit serves the whole grid: the click chooses the cell, and the keys typed into
    // Entry(0) land in it.
    clickCell(grid, 1, 0);
    QTest::keyClicks(entry, "name");
    clickCell(grid, 1, 1);
    // Nobody typed this 40: the form has filled in the width by the time the second cell is
    // entered.
    EXPECT_EQ(grid->grid().textAt(1, 2), "40");
    QTest::keyClicks(entry, "Name:");
    EXPECT_EQ(grid->grid().textAt(1, 1), "Name:");

    form->findChild<QPushButton*>("OKbutton(0)")->click();
    settle();
    // Row 1 holds "name", "Name:", "40" and an empty last cell. The second column becomes the
    // label in front of the tag, the others NAME, SIZE and MAXLENGTH, and the empty cell still
    // writes MAXLENGTH="".
    const QString formStart = "<BODY>\r\n<FORM METHOD=POST ACTION=\"mailto:me@example.com\">\r\n\r\n"
                              "\r\nName: <INPUT TYPE=\"text\" NAME=\"name\" SIZE=\"40\" MAXLENGTH=\"\"> <BR>\r\n";
    EXPECT_EQ(doc->textbox().text(), formStart
                                         + "\r\n\r\n<BR><INPUT TYPE=\"submit\" VALUE=\"SEND\">\r\n"
                                           "<INPUT TYPE=\"reset\" VALUE=\"RESET\">\r\n</FORM>\r\n</BODY>");
    // The caret stops after the new field and before the submit button, so text inserted next
    // still falls inside the form.
    EXPECT_EQ(doc->textbox().selStart(), int(formStart.size()));
    EXPECT_FALSE(page->isVisible());
    // The address is already written into ACTION by now, and its box is locked while the form
    // stays open with an emptied grid.
    EXPECT_FALSE(email->isEnabled());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(grid->grid().textAt(1, 0), "");

    // Escape closes the dialog.
    QTest::keyClick(entry, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(t.s().subsystems().mailtoForm().isShown());
}

// Keyboard only: Tab from a cell goes to the next cell (never to OK or the address box),
// and the cell's text is selected, so typing over the prefilled Width replaces it.
TEST(MailtoFormView, TabWalksTheCellsAndTypingReplacesTheCellsText)
{
    GuiTestApp t;
    Masterform* doc = newDocument(t);
    ASSERT_NE(doc, nullptr);
    t.action("mnuMailto")->trigger();
    settle();
    auto& model = t.s().subsystems().mailtoForm();
    QWidget* form = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "Mailtoform" && w->isVisible())
            form = w;
    ASSERT_NE(form, nullptr);
    auto* email = form->findChild<QLineEdit*>("Emailbox");
    // Typed first, so that the checks at the end can show that no Tab or later key strayed into
    // the address.
    QTest::keyClicks(email, "me@example.org");
    // Opens the text box page through the model, without the click on the list that the test above
    // makes.
    model.selectionClick(MailtoForm::TextBoxes);
    settle();
    auto* entry = form->findChild<QLineEdit*>("Entry(0)");
    ASSERT_NE(entry, nullptr);
    clickCell(form->findChild<GridView*>("Thegrid(0)"), 1, 0);
    // QTest sends keys to the widget it is given, focused or not, so the focus a real keyboard
    // would follow has to be checked separately.
    ASSERT_TRUE(entry->hasFocus());
    QTest::keyClicks(entry, "age");
    QTest::keyClick(entry, Qt::Key_Tab);
    QTest::keyClicks(entry, "Age:");
    QTest::keyClick(entry, Qt::Key_Tab);
    settle();
    EXPECT_TRUE(entry->hasFocus());
    // Two Tabs lead from column 0 to column 2, where the prefilled width waits. As it is selected,
    // typing 3 leaves "3" and not "403".
    EXPECT_EQ(entry->selectedText(), "40");
    QTest::keyClicks(entry, "3");
    settle();
    EXPECT_EQ(model.Thegrid(0).rowTexts(1), QStringList({"age", "Age:", "3", ""}));
    EXPECT_EQ(email->text(), "me@example.org");
    EXPECT_EQ(model.Emailbox, "me@example.org");
}

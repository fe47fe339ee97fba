// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guitestapp.h"

#include "app/controlname.h"
#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"
#include "app/toolbarimage.h"
#include "documents/newdocument.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// File > New through its menu entry, the title typed into the real dialog, then Enter.
Masterform* newThroughTheDialog(GuiTestApp& t, const QString& title)
{
    // Registered before the trigger, because the dialog is modal and has to be filled in and
    // closed while it is up.
    whenModalShows([title](QWidget* dialog) {
        auto* box = dialog->findChild<QLineEdit*>("TextInputbox");
        if (!box)
            return;
        QTest::keyClicks(box, title);
        QTest::keyClick(box, Qt::Key_Return);
    });
    t.action("mnuNew")->trigger();
    t.activate();
    // Can be null when no document window came up, so callers assert on the result before using
    // it.
    return t.activeForm();
}

} // namespace

TEST(MainWindowGui, StartsWithTheFrameAndOnlyTheFirstCommands)
{
    GuiTestApp t;
    EXPECT_EQ(t.main().windowTitle(), "Tagloom v4.0");
    EXPECT_TRUE(t.main().isMaximized());
    EXPECT_FALSE(t.main().menu("mnuEdit")->menuAction()->isEnabled());
    EXPECT_FALSE(t.main().menu("mnuInsert")->menuAction()->isEnabled());
    EXPECT_FALSE(t.main().menu("mnuFormat")->menuAction()->isEnabled());
    EXPECT_FALSE(t.action("mnuSave")->isEnabled());
    EXPECT_FALSE(t.action("mnuBold")->isEnabled());  // inside a disabled menu: no shortcut
    EXPECT_TRUE(t.action("mnuNew")->isEnabled());
    EXPECT_FALSE(t.action("mnuPicscope")->isVisible());
    EXPECT_TRUE(t.action("mnuLastFile(0)")->isVisible());
    // Of the images 0 to 16, only 0, 1, 15 and 16 show before a document is open; 2 to 14 wait for
    // one.
    for (int i = 0; i <= 16; ++i)
        EXPECT_EQ(t.find<QWidget>(arrayName("Thebutton", i))->isVisible(), i <= 1 || i >= 15) << i;
    for (int i = 0; i <= 9; ++i)
        EXPECT_FALSE(t.find<QWidget>(arrayName("Thebutton2", i))->isVisible());
    EXPECT_FALSE(t.find<QWidget>("Yellowbox")->isVisible());
    // Tests the area actually exposed rather than isVisible(): a widget can count as visible while
    // nothing of it can be seen. An empty region has an invalid bounding rectangle.
    EXPECT_FALSE(t.find<QWidget>("Utility")->visibleRegion().boundingRect().isValid());
    // The menu bar holds the six menus of the window; the context menu is not among them.
    QStringList titles;
    for (QAction* a : t.main().menuBar()->actions())
        titles << a->objectName();
    // The whole list is compared, so an additional menu or a change of order fails as well.
    EXPECT_EQ(titles, (QStringList{"mnuFile", "mnuEdit", "mnuInsert", "mnuFormat", "mnuTools", "mnuWindows",
                                   "mnuHelp"}));
}

TEST(MainWindowGui, NewWritesTheSkeletonWithTheCaretOnTheEmptyLine)
{
    GuiTestApp t;
    Masterform* form = newThroughTheDialog(t, "My page");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->textbox().text(), pageSkeleton("My page"));
    // With an empty title the empty line starts at offset 74. The title stands before it, so the 7
    // characters of "My page" move the caret to 81.
    EXPECT_EQ(form->textbox().selStart(), 74 + 7);
    EXPECT_EQ(t.s().ActiveDocument, 1);
    // The typed title goes into the page only; the window keeps the name of an unsaved document.
    EXPECT_EQ(form->caption(), "Untitled");
    EXPECT_EQ(t.main().windowTitle(), "Tagloom v4.0 - [Untitled]");
    // Text written by New does not count as a change by the user.
    EXPECT_FALSE(t.s().isModified(1));
    // The document commands are on now.
    EXPECT_TRUE(t.main().menu("mnuFormat")->menuAction()->isEnabled());
    EXPECT_TRUE(t.action("mnuBold")->isEnabled());
    EXPECT_TRUE(t.find<QWidget>("Thebutton(9)")->isVisible());
    EXPECT_TRUE(t.find<QWidget>("Thebutton2(4)")->isVisible());
    EXPECT_TRUE(t.action("mnuSaveas")->isEnabled());
    EXPECT_FALSE(t.action("mnuSave")->isEnabled());
}

TEST(MainWindowGui, TypingAndDeleteMarkTheDocumentModified)
{
    GuiTestApp t;
    Masterform* form = newThroughTheDialog(t, "");
    ASSERT_NE(form, nullptr);
    ScintillaEditBuffer* editor = form->editor();
    EXPECT_FALSE(t.s().isModified(1));
    QTest::keyClicks(editor, "Hi");
    // The caret is never set here: the keys land at 74 because New left it on the empty line, and
    // the empty title adds no shift.
    EXPECT_EQ(form->textbox().text(), pageSkeleton("").insert(74, "Hi"));
    EXPECT_TRUE(t.s().isModified(1));

    // The flag is cleared before the next keys so that each one is judged by itself; left set, it
    // would hide whether Delete marks the document.
    t.s().setModified(1, false);
    QTest::keyClick(editor, Qt::Key_Left);  // caret keys are not characters
    EXPECT_FALSE(t.s().isModified(1));
    QTest::keyClick(editor, Qt::Key_Delete);
    EXPECT_TRUE(t.s().isModified(1));

    t.s().setModified(1, false);
    QTest::keyClick(editor, Qt::Key_Escape);  // a character key, though nothing changes
    EXPECT_TRUE(t.s().isModified(1));
}

TEST(MainWindowGui, AMenuShortcutReachesItsCommandNotTheControl)
{
    GuiTestApp t;
    Masterform* form = newThroughTheDialog(t, "");
    ASSERT_NE(form, nullptr);
    int bolds = 0;
    // Adding under the same name puts the counter in place of the real command, so Ctrl+B leaves
    // the text alone and the comparison with `before` at the end still holds.
    t.s().commands().add("mnuBold", [&bolds] { ++bolds; });
    const QString before = form->textbox().text();
    // The editor gets the focus so that the key has two possible takers, the control and the menu
    // entry; the count shows which one got it.
    form->editor()->setFocus();
    QTest::keyClick(form->editor(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(bolds, 1);
    // Keys the control has and a text box does not (line duplicate, transpose, zoom) do nothing.
    QTest::keyClick(form->editor(), Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(form->editor(), Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(form->editor(), Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->textbox().text(), before);
}

TEST(MainWindowGui, TheTitleDialogLooksAsDesigned)
{
    GuiTestApp t;
    QString caption, label;
    bool okIsDefault = false;
    bool unlimited = false;
    // The handler only copies values out; they are checked after the dialog has closed, when its
    // widgets may no longer exist.
    whenModalShows([&](QWidget* dialog) {
        caption = dialog->windowTitle();
        label = dialog->findChild<QLabel*>("Label1")->text();
        okIsDefault = dialog->findChild<QPushButton*>("OKbutton(0)")->isDefault();
        // A QLineEdit stops at 32767 characters by default, so a limit above a million must have
        // been set on purpose.
        unlimited = dialog->findChild<QLineEdit*>("TextInputbox")->maxLength() > 1000000;
        QTest::keyClick(dialog, Qt::Key_Escape);  // Close
    });
    t.action("mnuNew")->trigger();
    settle();
    EXPECT_EQ(caption, "Title ");
    EXPECT_EQ(label, "Enter a meaningful title (should not exceed 60 characters)");
    EXPECT_TRUE(okIsDefault);
    EXPECT_TRUE(unlimited);  // the title box has no length limit
    // Closing the dialog with Escape does not call off the new document: a window still opens, but
    // empty, without the skeleton that a confirmed title gives.
    ASSERT_NE(t.activeForm(), nullptr);
    EXPECT_EQ(t.activeForm()->textbox().text(), "");
    EXPECT_TRUE(t.main().menu("mnuEdit")->menuAction()->isEnabled());
}

TEST(MainWindowGui, ARightClickOpensNoMenuUnlessPopupIsOn)
{
    GuiTestApp t;
    Masterform* form = newThroughTheDialog(t, "");
    ASSERT_NE(form, nullptr);
    QWidget* viewport = form->editor()->viewport();
    QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(20, 20));
    settle();
    EXPECT_FALSE(t.main().contextMenu()->isVisible());
    // Set with the window already open, so the second click shows that the setting is consulted at
    // the time of the click, not when the window is made.
    t.s().PopupEnabled = 1;
    QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(20, 20));
    settle();
    EXPECT_TRUE(t.main().contextMenu()->isVisible());
    // An open popup would outlast the check, so it is hidden before the application object goes
    // away.
    t.main().contextMenu()->hide();
}

TEST(MainWindowGui, AToolbarImageKeepsItsPressedPictureWhenReleasedOutside)
{
    GuiTestApp t;
    auto* image = t.find<ToolbarImage>("Thebutton(0)");
    ASSERT_NE(image, nullptr);
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(image->showsPressedPicture());
    // The point lies far outside the image but is given in its coordinates, as when the mouse is
    // dragged off with the button down. The picture stays pressed and the click is dropped.
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_TRUE(image->showsPressedPicture());
    // The count is 1 with no document opened in this test, so an unwanted New would raise it.
    EXPECT_EQ(t.s().documentCount(), 1);  // no click, no New
}

TEST(MainWindowGui, ARecentFileCaptionShowsItsPathAsItIs)
{
    GuiTestApp t;
    t.s().controls().setCaption("mnuLastFile(0)", "/web/fish&chips.htm");
    // Qt takes a single & in an action's text as the mark of a shortcut letter; doubled, it shows
    // as one plain &.
    EXPECT_EQ(t.action("mnuLastFile(0)")->text(), "/web/fish&&chips.htm");
}

TEST(MainWindowGui, AReopenedCellStaysTheActiveDocument)
{
    GuiTestApp t;
    ASSERT_TRUE(newThroughTheDialog(t, "Page"));
    ASSERT_EQ(t.s().ActiveDocument, 1);
    // Closing empties the list of open documents, which the assertion below confirms, so the next
    // command has no window to act on.
    t.s().commands().run("mnuCloseForm");
    settle();
    ASSERT_TRUE(t.s().openDocuments().empty());
    // "B" reaches the document through the table: a fresh window opens in cell 1 and
    // its activation keeps cell 1 the active document.
    t.s().commands().run("Thebutton2(1)");
    settle();
    EXPECT_EQ(t.s().ActiveDocument, 1);
    t.s().commands().run("Thebutton2(1)");
    settle();
    EXPECT_EQ(t.s().ActiveDocument, 1);
    // A second run that opened another window instead of using the one in cell 1 would be caught
    // here.
    ASSERT_EQ(t.s().openDocuments().size(), 1u);
    // The first run writes `<B></B>` into the empty window and leaves the caret between the tags;
    // the second inserts its pair there, which nests them. Nothing of the closed page's skeleton
    // comes back.
    EXPECT_EQ(t.s().openDocument(1)->textbox().text(), "<B><B></B></B>");
}

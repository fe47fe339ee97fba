// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guitestapp.h"

#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"
#include "app/toolbarimage.h"
#include "app/toolbarstrip.h"
#include "app/tooltipstrip.h"
#include "app/twips.h"
#include "interfaces/editbuffer.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Clicks toolbar image 0 (New) and answers the title dialog.
Masterform* newDocumentFromToolbar(GuiTestApp& t, const QString& title)
{
    // Registered before the click, since the dialog opens while the click is being handled. The
    // title is captured by value, so the handler doesn't depend on the caller's string.
    whenModalShows([title](QWidget* dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit*>("TextInputbox"), title);
        dialog->findChild<QPushButton*>("OKbutton(0)")->click();
    });
    QTest::mouseClick(t.find<ToolbarImage>("Thebutton(0)"), Qt::LeftButton);
    settle();
    return t.activeForm();
}

TEST(ToolbarGui, ImageClickRunsItsCommandAndShowsTheNormalPicture)
{
    GuiTestApp t;
    ToolbarImage* image = t.find<ToolbarImage>("Thebutton(0)");
    ASSERT_TRUE(image);
    Masterform* form = newDocumentFromToolbar(t, "Page");
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->textbox().text().contains("<TITLE>Page</TITLE>"));
    EXPECT_FALSE(image->showsPressedPicture());

    // Pressed, then released outside: no click, and the pressed picture stays.
    ToolbarImage* cut = t.find<ToolbarImage>("Thebutton(3)");
    ASSERT_TRUE(cut->isVisible());
    int cuts = 0;
    // A counter stands behind mnuCut, so the test sees exactly how often the image runs its
    // command.
    t.s().commands().add("mnuCut", [&cuts] { ++cuts; });
    QTest::mousePress(cut, Qt::LeftButton);
    // The release point lies 30 pixels past the right edge. The image still gets the event,
    // because the release is sent to the widget itself.
    QTest::mouseRelease(cut, Qt::LeftButton, {}, QPoint(cut->width() + 30, 5));
    EXPECT_TRUE(cut->showsPressedPicture());
    EXPECT_EQ(cuts, 0);
    // A complete click on the same image runs the command once and brings the normal picture back,
    // even though it starts from the pressed one.
    QTest::mouseClick(cut, Qt::LeftButton);
    EXPECT_FALSE(cut->showsPressedPicture());
    EXPECT_EQ(cuts, 1);
}

TEST(ToolbarGui, QuickTagWrapsTheSelectionAndGivesTheFocusBack)
{
    GuiTestApp t;
    Masterform* form = newDocumentFromToolbar(t, "Page");
    ASSERT_TRUE(form);
    EditBuffer& text = form->textbox();
    text.setText("say word now");
    text.setSelStart(4);
    text.setSelLength(4);
    // Cleared here so that the check after the click speaks of the quick tag alone and not of the
    // setText above.
    t.s().setModified(t.s().ActiveDocument, false);
    t.main().activateWindow();
    // The focus check at the end needs an active window; without one, QApplication::focusWidget()
    // has no editor to report.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.main()));
    QPushButton* bold = t.find<QPushButton>("Thebutton2(1)");
    ASSERT_TRUE(bold && bold->isVisible());
    QTest::mouseClick(bold, Qt::LeftButton);
    settle();
    EXPECT_EQ(text.text(), "say <B>word</B> now");
    // The caret ends behind the closing tag: 4 characters of "say " plus the 11 of "<B>word</B>"
    // make 15.
    EXPECT_EQ(text.selStart(), 15);
    EXPECT_FALSE(t.s().isModified(t.s().ActiveDocument));
    EXPECT_EQ(QApplication::focusWidget(), form->editor());
}

TEST(ToolbarGui, TooltipShowsBelowTheImageUnderTheMouse)
{
    GuiTestApp t;
    ToolbarImage* open = t.find<ToolbarImage>("Thebutton(1)");
    QLabel* box = t.find<QLabel>("Yellowbox");
    ASSERT_TRUE(open && box);
    EXPECT_FALSE(box->isVisible());
    QTest::mouseMove(open, QPoint(5, 5));
    // Sent straight to the image as well, so a move without buttons is handled before sendEvent
    // returns and the timers can be checked at once, wherever the real pointer is.
    QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), open->mapToGlobal(QPointF(6, 6)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(open, &move);
    EXPECT_TRUE(t.main().toolbar()->timer1()->isActive());
    EXPECT_TRUE(t.main().toolbar()->timer2()->isActive());
    // The tooltip appears only after a delay, so the test waits for it, up to three seconds,
    // instead of checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->isVisible(); }, 3000));
    EXPECT_EQ(box->text(), "Open existing file");
    // The expected place is given in twips and converted, so the check isn't tied to one screen
    // resolution.
    EXPECT_EQ(box->x(), Twips::toPxX(420));
    // Over the tooltip strip: hidden at once.
    QMouseEvent away(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(t.main().tooltipStrip(), &away);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(t.main().toolbar()->timer1()->isActive());
}

TEST(ToolbarGui, TooltipShowsBelowTheQuickTagUnderTheMouse)
{
    GuiTestApp t;
    // A document comes first, as the quick tag must be visible before a move over it means
    // anything.
    ASSERT_TRUE(newDocumentFromToolbar(t, "Page"));
    QPushButton* bold = t.find<QPushButton>("Thebutton2(1)");
    QLabel* box = t.find<QLabel>("Yellowbox");
    ASSERT_TRUE(bold && bold->isVisible() && box);
    // The button does not take the move; the strip under it must not see it as a move
    // over its bare background, which hides the tooltip.
    QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), bold->mapToGlobal(QPointF(6, 6)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bold, &move);
    EXPECT_TRUE(t.main().toolbar()->timer1()->isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->isVisible(); }, 3000));
    EXPECT_EQ(box->text(), "Bold");
    EXPECT_EQ(box->x(), Twips::toPxX(5910));
}

TEST(ToolbarGui, RotateWindowsActivatesTheWindowThatComesToTheFront)
{
    GuiTestApp t;
    t.s().appendDocument("first");
    t.s().appendDocument("second");
    settle();
    // Documents count from 1 and the newest becomes active, so "second" is 2 here and the rotation
    // has to lead back to 1.
    ASSERT_EQ(t.s().ActiveDocument, 2);
    t.s().commands().run("Thebutton(12)");
    settle();
    EXPECT_EQ(t.s().ActiveDocument, 1);
    QMdiArea* area = t.main().mdiArea();
    // StackingOrder lists the windows from back to front, so last() is the one in front. The
    // session's active document and the MDI area's must agree after the rotation.
    EXPECT_EQ(area->activeSubWindow(), area->subWindowList(QMdiArea::StackingOrder).last());
}

TEST(ToolbarGui, RightClickOpensTheContextMenuOnlyWithPopupOn)
{
    GuiTestApp t;
    Masterform* form = newDocumentFromToolbar(t, "Page");
    ASSERT_TRUE(form);
    QMenu* popup = t.main().contextMenu();
    ASSERT_TRUE(popup);
    // The editor is a scroll area, whose mouse events arrive at its viewport and not at the outer
    // widget.
    QWidget* viewport = form->editor()->viewport();
    t.s().PopupEnabled = 0;
    QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(20, 10));
    settle();
    EXPECT_FALSE(popup->isVisible());
    // With the setting off no other popup may open either, such as a menu of the editing control
    // itself.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    t.s().PopupEnabled = 1;
    QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(20, 10));
    settle();
    EXPECT_TRUE(popup->isVisible());
    // An open popup grabs mouse and keyboard input, so it is closed before the test ends.
    popup->close();
}

} // namespace

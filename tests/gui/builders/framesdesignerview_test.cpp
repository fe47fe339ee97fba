// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guitestapp.h"

#include "app/masterform.h"
#include "builders/framesdesigner.h"
#include "interfaces/editbuffer.h"
#include "app/subsystems.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// File > New with the title dialog answered by OK.
Masterform* newDocument(GuiTestApp& t)
{
    // The answer has to be in place before the trigger: the title dialog is modal, so the code
    // after trigger() cannot press its OK while it waits.
    whenModalShows([](QWidget* dialog) {
        if (auto* ok = dialog->findChild<QPushButton*>("OKbutton(0)"))
            ok->click();
    });
    t.action("mnuNew")->trigger();
    settle();
    // This can be null when no form came up, so the tests assert on it before they use the
    // document.
    return t.activeForm();
}

// Looks the designer up by object name afresh on each call, so a null result tells the tests that
// the window has gone.
QWidget* designer(GuiTestApp& t) { return t.find<QWidget>("Frameform"); }

} // namespace

TEST(FramesDesignerView, SplitNameAndOkWriteTheFrameSetIntoTheDocument)
{
    GuiTestApp t;
    Masterform* doc = newDocument(t);
    ASSERT_NE(doc, nullptr);
    t.action("mnuCreateframes")->trigger();
    settle();
    QWidget* form = designer(t);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), "Layout Document");
    // The skeleton's body section is gone and the caret stands where it began.
    EXPECT_FALSE(doc->textbox().text().contains("BODY"));

    // The Confirmbutton indices as the tests use them: 0 splits, 1 closes and 2 is OK. OK starts
    // disabled, because a single cell makes no frame set yet; the first split enables it.
    auto* ok = form->findChild<QPushButton*>("Confirmbutton(2)");
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->isEnabled());
    auto* cell0 = form->findChild<QLineEdit*>("Cell(0)");
    ASSERT_NE(cell0, nullptr);
    EXPECT_EQ(cell0->text(), "xxxxx.html");
    // White marks the current cell and grey the others, so the colours show which cell a click has
    // made current.
    EXPECT_EQ(cell0->palette().color(QPalette::Base), QColor(Qt::white));

    form->findChild<QPushButton*>("Confirmbutton(0)")->click();
    settle();
    EXPECT_TRUE(ok->isEnabled());
    auto* cell1 = form->findChild<QLineEdit*>("Cell(1)");
    ASSERT_NE(cell1, nullptr);
    EXPECT_EQ(cell1->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_GT(cell1->x(), cell0->x());

    QTest::mouseClick(cell1, Qt::LeftButton);
    EXPECT_EQ(cell1->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(cell0->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    // Without selectAll the keys would be added to the text already in the cell; for Cell(0) that
    // is the "xxxxx.html" checked above.
    cell1->selectAll();
    QTest::keyClicks(cell1, "b.htm");
    cell0->selectAll();
    QTest::keyClicks(cell0, "a.htm");
    ok->click();
    settle();

    const QString text = doc->textbox().text();
    // Two cells side by side give COLS=50%,*: half for the first and the rest for the second. The
    // FRAME lines follow the cells from left to right, not the order of typing: b.htm was typed
    // first but comes second.
    EXPECT_TRUE(text.contains("<FRAMESET COLS=50%,*>\r\n\t<FRAME SRC=a.htm MARGINWIDTH=10 MARGINHEIGHT=10  NAME=Frame11>\r\n"
                              "\t<FRAME SRC=b.htm MARGINWIDTH=10 MARGINHEIGHT=10  NAME=Frame12>\r\n</FRAMESET>\r\n"))
        << text.toStdString();
    // The designer stays open after OK.
    EXPECT_TRUE(form->isVisible());
}

TEST(FramesDesignerView, WhileActiveTheDesignerHidesTheTextBoxButNotTheTable)
{
    GuiTestApp t;
    Masterform* doc = newDocument(t);
    ASSERT_NE(doc, nullptr);
    t.action("mnuCreateframes")->trigger();
    settle();
    QWidget* form = designer(t);
    ASSERT_NE(form, nullptr);

    // Through the active child: the designer has no text box.
    EXPECT_EQ(t.main().activeChild(), form);
    // The two routes differ on purpose here: code that asks for the active child's text box gets
    // null, while code that goes through the document table still reaches the page.
    EXPECT_EQ(t.app->shell().activeChildTextBox(), nullptr);
    // Through the table: the last document window.
    EXPECT_EQ(t.s().activeText(), &doc->textbox());
    EXPECT_EQ(t.s().documentCount(), 2);

    // Back in the document, the active child's text box is there again.
    doc->bringToFront();
    settle();
    EXPECT_EQ(t.app->shell().activeChildTextBox(), &doc->textbox());
}

TEST(FramesDesignerView, TheCloseBoxUnloadsAndInsertFramesOpensItAgain)
{
    GuiTestApp t;
    newDocument(t);
    t.action("mnuCreateframes")->trigger();
    settle();
    auto& model = t.s().subsystems().framesDesigner();
    // Splits through the model, so that a Cell(1) exists before the close. Its absence after the
    // second opening then proves that the designer starts afresh.
    model.split();
    ASSERT_NE(designer(t), nullptr);
    // The MDI area wraps the designer in a QMdiSubWindow. Closing that frame is what the close box
    // does.
    auto* frame = qobject_cast<QMdiSubWindow*>(designer(t)->parentWidget());
    ASSERT_NE(frame, nullptr);
    frame->close();
    settle();
    // Qt destroys an object passed to deleteLater() only when DeferredDelete events are delivered,
    // which ordinary event processing may not do here. Without this call the lookup below could
    // still find the closed designer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(model.isShown());
    EXPECT_EQ(designer(t), nullptr);

    t.action("mnuCreateframes")->trigger();
    settle();
    QWidget* again = designer(t);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->findChild<QLineEdit*>("Cell(1)"), nullptr);
    // Escape presses Close.
    QTest::keyClick(again->findChild<QLineEdit*>("Cell(0)"), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(model.isShown());
}

// On the real edit control: Close gives the page back as it was, unmodified; after OK, the
// Edit menu's Undo gives the page as it was before Insert > Frames.
TEST(FramesDesignerView, CloseAndUndoGiveTheBodyBack)
{
    GuiTestApp t;
    Masterform* doc = newDocument(t);
    ASSERT_NE(doc, nullptr);
    EditBuffer& text = doc->textbox();
    const QString page = text.text();
    ASSERT_TRUE(page.contains("<BODY>"));
    // Both the edit control's save point and the table's modified flag are reset, so unsaved
    // changes found later can only come from the designer.
    text.setSavePoint();
    const int index = t.s().ActiveDocument;
    t.s().setModified(index, false);

    t.action("mnuCreateframes")->trigger();
    settle();
    // Opening the designer already removes the body, before any button is pressed, and does so as
    // an edit that can be undone. Close has to bring back both the text and the unmodified state.
    ASSERT_FALSE(text.text().contains("<BODY>"));
    EXPECT_TRUE(text.canUndo());
    designer(t)->findChild<QPushButton*>("Confirmbutton(1)")->click();
    settle();
    EXPECT_EQ(text.text(), page);
    EXPECT_FALSE(t.s().hasUnsavedChanges(index));

    t.action("mnuCreateframes")->trigger();
    settle();
    QWidget* form = designer(t);
    ASSERT_NE(form, nullptr);
    // The split has to come first: OK is disabled until then, and click() on a disabled button
    // does nothing.
    form->findChild<QPushButton*>("Confirmbutton(0)")->click();
    form->findChild<QPushButton*>("Confirmbutton(2)")->click();
    settle();
    ASSERT_TRUE(text.text().contains("<FRAMESET"));
    // The designer stays open after OK, so the document is brought to the front before Undo is
    // asked for.
    doc->bringToFront();
    settle();
    // One Undo must take back the frame set and the removal of the body together, as the text is
    // compared with the page from before Insert > Frames.
    t.action("mnuUndo")->trigger();
    settle();
    EXPECT_EQ(text.text(), page);
}

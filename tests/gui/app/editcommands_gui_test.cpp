#include "gui/guitestapp.h"

#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"

#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The Edit menu's states come from its opening, and a disabled entry's key does nothing.
TEST(EditCommandsGui, KeysFollowTheStatesSetWhenTheMenuOpened)
{
    GuiTestApp t;
    t.s().appendDocument("Untitled");
    t.s().ShowDocumentCommands();
    settle();
    t.main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.main()));
    ScintillaEditBuffer* editor = t.activeForm()->editor();
    editor->setFocus();
    editor->setText("alpha beta");
    QGuiApplication::clipboard()->setText("old");

    emit t.main().menu("mnuEdit")->aboutToShow(); // nothing selected
    EXPECT_FALSE(t.action("mnuCut")->isEnabled());
    editor->setSelStart(0);
    editor->setSelLength(5);
    QTest::keyClick(editor, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), "alpha beta");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "old");

    emit t.main().menu("mnuEdit")->aboutToShow();
    EXPECT_TRUE(t.action("mnuCut")->isEnabled());
    QTest::keyClick(editor, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), " beta");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "alpha");
    EXPECT_TRUE(t.s().isModified(t.s().ActiveDocument));

    editor->setSelStart(5);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), " betaalpha");
    // Undo was off when the menu last opened (the text had just been set): its key waits
    // for the next opening.
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), " betaalpha");
    emit t.main().menu("mnuEdit")->aboutToShow();
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), " beta");
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guitestapp.h"

#include "app/editcommands.h"
#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"

#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The Edit menu's states come from its opening; a key whose entry is off reaches the text
// box, which copies, cuts, pastes and undoes as a text box does.
TEST(EditCommandsGui, KeysActWhetherOrNotTheirEntryIsOn)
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
    int copies = 0;  // the entry's own command, to see which way the key went
    t.s().commands().add("mnuCopy", [&copies, &t] {
        ++copies;
        runCopy(t.s());
    });

    // Opened with nothing selected: Cut and Copy off. Select, then the keys.
    emit t.main().menu("mnuEdit")->aboutToShow();
    EXPECT_FALSE(t.action("mnuCopy")->isEnabled());
    editor->setSelStart(0);
    editor->setSelLength(5);
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "alpha");
    EXPECT_EQ(copies, 0);  // the entry's command did not run while it was off
    EXPECT_EQ(editor->text(), "alpha beta");
    QTest::keyClick(editor, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), " beta");
    EXPECT_TRUE(t.s().isModified(t.s().ActiveDocument));
    editor->setSelStart(5);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), " betaalpha");
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), " beta");

    // Typing, then Ctrl+Z with Undo off since the text was set.
    editor->setText("");
    emit t.main().menu("mnuEdit")->aboutToShow();
    EXPECT_FALSE(t.action("mnuUndo")->isEnabled());
    QTest::keyClicks(editor, "typed");
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), "");

    // With the entry on, its command takes the key.
    editor->setText("gamma");
    editor->setSelStart(0);
    editor->setSelLength(5);
    emit t.main().menu("mnuEdit")->aboutToShow();
    EXPECT_TRUE(t.action("mnuCopy")->isEnabled());
    QGuiApplication::clipboard()->setText("old");
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "gamma");
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guitestapp.h"

#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"
#include "search/searchstate.h"
#include "app/subsystems.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Ctrl+I and Ctrl+U wrap like their entries; the menus still show only the entries' own keys;
// while the entries are off their second keys do nothing either.
TEST(SecondShortcutsGui, RunTheEntryWhileItIsOnAndStayOutOfTheMenus)
{
    GuiTestApp t;
    t.s().appendDocument("Untitled");
    settle();
    t.main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.main()));
    ScintillaEditBuffer* editor = t.activeForm()->editor();
    editor->setFocus();
    editor->setText("word");
    editor->setSelStart(0);
    editor->setSelLength(4);
    QTest::keyClick(editor, Qt::Key_I, Qt::ControlModifier); // Format is still off
    EXPECT_EQ(editor->text(), "word");

    t.s().ShowDocumentCommands();
    settle();
    editor->setSelStart(0);
    editor->setSelLength(4);
    QTest::keyClick(editor, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), "<I>word</I>");
    editor->setSelStart(3);
    editor->setSelLength(4);
    QTest::keyClick(editor, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), "<I><U>word</U></I>");

    EXPECT_TRUE(t.action("mnuItalic")->shortcut().isEmpty());
    EXPECT_EQ(t.action("mnuSaveas")->shortcut(), QKeySequence("Ctrl+A"));
    EXPECT_EQ(t.action("mnuSaveas")->shortcuts().size(), 1);
}

// Ctrl+Z after Ctrl+I gives the word back selected, so the next key replaces it rather than
// landing inside the tags; Ctrl+Z again puts the caret behind the tags.
TEST(SecondShortcutsGui, UndoOfCtrlIGivesTheSelectionBack)
{
    GuiTestApp t;
    t.s().appendDocument("Untitled");
    t.s().ShowDocumentCommands();
    settle();
    t.main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.main()));
    ScintillaEditBuffer* editor = t.activeForm()->editor();
    editor->setFocus();
    editor->setText("say word now");
    editor->setSelStart(4);
    editor->setSelLength(4);
    QTest::keyClick(editor, Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(editor->text(), "say <I>word</I> now");
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), "say word now");
    EXPECT_EQ(editor->selText(), "word");
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), "say <I>word</I> now");
    QTest::keyClicks(editor, "!");
    EXPECT_EQ(editor->text(), "say <I>word</I>! now");
}

TEST(SecondShortcutsGui, F3FindsTheNextOccurrenceFromTheDocument)
{
    GuiTestApp t;
    t.s().appendDocument("Untitled");
    t.s().ShowDocumentCommands();
    settle();
    SearchDialog& dialog = t.s().subsystems().search().searchform;
    dialog.load();
    dialog.searchbox0 = "cat";
    t.main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.main()));
    ScintillaEditBuffer* editor = t.activeForm()->editor();
    editor->setFocus();
    editor->setText("cat and cat");
    editor->setSelStart(1);
    QTest::keyClick(editor, Qt::Key_F3);
    EXPECT_EQ(editor->selStart(), 8);
    EXPECT_EQ(editor->selLength(), 3);
    EXPECT_EQ(editor->text(), "cat and cat"); // the key typed nothing
}

// The keys reach their entries from a document's text box in a real MDI window, where the
// subwindow's own keys must not shadow them.
TEST(SecondShortcutsGui, FileKeysWorkFromTheDocument)
{
    GuiTestApp t;
    t.s().appendDocument("Untitled");
    t.s().ShowDocumentCommands();
    t.s().controls().setEnabled("mnuSaveas", true);
    settle();
    t.main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.main()));
    ScintillaEditBuffer* editor = t.activeForm()->editor();
    editor->setFocus();

    QString saveAsTitle;
    whenModalShows([&](QWidget* modal) {
        saveAsTitle = modal->windowTitle();
        modal->close();
    });
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(saveAsTitle, "Save As");
    t.activate();
    editor->setFocus();

    QTest::keyClick(editor, Qt::Key_W, Qt::ControlModifier); // unmodified: closes without a question
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.s().openDocuments().empty(); }, 3000));

    t.s().appendDocument("Untitled");
    t.activate();
    t.activeForm()->editor()->setFocus();
    QTest::keyClick(t.activeForm()->editor(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.quit; }, 3000));
}

} // namespace

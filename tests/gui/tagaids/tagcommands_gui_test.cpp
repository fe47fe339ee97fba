// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit menu's tag entries from their keys, in the editor's own window.

#include "gui/guitestapp.h"

#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"

#include <QAction>
#include <QMenu>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Sends the shortcuts of the tag commands to a focused editor and checks the caret, the selection
// or the text that results. SetUp opens an untitled document and waits for the main window to
// become active, since shortcuts depend on the active window. The tests then load a short text,
// place the caret by offset and press the keys.
struct TagKeys : ::testing::Test {
    GuiTestApp t;
    ScintillaEditBuffer* editor = nullptr;
    void SetUp() override
    {
        t.s().appendDocument("Untitled");
        t.s().ShowDocumentCommands();
        settle();
        t.main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t.main()));
        editor = t.activeForm()->editor();
        editor->setFocus();
    }
};

TEST_F(TagKeys, KeysRunTheEntriesBelowTheOthersOfTheEditMenu)
{
    const QList<QAction*> entries = t.main().menu("mnuEdit")->actions();
    // indexOf gives -1 for an entry that is not in the menu; the two assertions rule that out
    // before the entries behind expand are read.
    const int removeTags = int(entries.indexOf(t.action("mnuRemove2")));
    ASSERT_GE(removeTags, 0);
    const int expand = int(entries.indexOf(t.action("mnuExpandAbbreviation")));
    ASSERT_GT(expand, removeTags);
    EXPECT_TRUE(entries.at(expand + 1)->isSeparator());
    EXPECT_EQ(entries.at(expand + 2), t.action("mnuGoToMatchingTag"));

    editor->setText("<div><b>bold</b> x</div>");
    // Offset 20 lies inside "</div>", which starts at 18, so the jump goes to the start of "<div>"
    // at 0.
    editor->setSelStart(20);
    QTest::keyClick(editor, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(editor->selStart(), 0);
    editor->setSelStart(10);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(editor->selText(), "bold");
    QTest::keyClick(editor, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(editor->text(), "<div>bold x</div>");
    // Both tags of the removed pair come back with one undo.
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), "<div><b>bold</b> x</div>");
}

TEST_F(TagKeys, WrapWithTagAsksAndWraps)
{
    editor->setText("say hello");
    editor->setSelStart(4);
    editor->setSelLength(5);
    // In place before the key press, because a modal dialog can hold up that call until it is
    // closed.
    whenModalShows([](QWidget* w) {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Wrap with Tag");
        dialog->setTextValue("A HREF=\"x.htm\"");
        dialog->accept();
    });
    QTest::keyClick(editor, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    // The attribute goes into the start tag alone; the end tag takes just the name.
    EXPECT_EQ(editor->text(), "say <A HREF=\"x.htm\">hello</A>");
}

} // namespace

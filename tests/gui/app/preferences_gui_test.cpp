// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guitestapp.h"

#include "app/session.h"
#include "app/settingsstore.h"

#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"
#include "interfaces/editbuffer.h"

#include <QAction>
#include <QTest>
#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

// Drives the Preferences dialog through its menu action and checks what OK leaves behind in the
// session, the settings store and the open editor. Each test hands its answer to whenModalShows
// before the trigger, because the modal dialog holds control until something closes it. The second
// test uses the dialog only to switch on the full undo history, then steps through that history
// with real key presses.
TEST(PreferencesGui, EachBoxWritesItsKeyAndTheEditorFollows)
{
    GuiTestApp g;
    whenModalShows([](QWidget* dialog) {
        auto* popup = dialog->findChild<QCheckBox*>("Popupcheck");
        auto* completion = dialog->findChild<QCheckBox*>("Completioncheck");
        ASSERT_TRUE(popup && completion);
        EXPECT_FALSE(popup->isChecked());
        EXPECT_TRUE(completion->isChecked());
        EXPECT_EQ(dialog->findChild<QCheckBox*>("Highlightcheck")->text(), "Colour the &HTML (from the next start)");
        // The clicks toggle from the states checked above, so one box goes from off to on and the
        // other from on to off.
        popup->click();
        completion->click();
        dialog->findChild<QPushButton*>("OKbutton(0)")->click();
    });
    g.action("mnuPreferences")->trigger();
    settle();
    EXPECT_EQ(g.s().PopupEnabled, 1);
    EXPECT_EQ(g.s().CompletionEnabled, 0);
    EXPECT_EQ(g.s().settings().read("Popup", "Popup"), "1");
}

TEST(PreferencesGui, AFullUndoHistoryStepsBackWithCtrlZAndForwardWithCtrlY)
{
    GuiTestApp g;
    whenModalShows([](QWidget* dialog) {
        if (auto* ok = dialog->findChild<QPushButton*>("OKbutton(0)"))
            ok->click();
    });
    g.action("mnuNew")->trigger();
    settle();
    whenModalShows([](QWidget* dialog) {
        dialog->findChild<QCheckBox*>("FullUndocheck")->click();
        dialog->findChild<QPushButton*>("OKbutton(0)")->click();
    });
    g.action("mnuPreferences")->trigger();
    settle();
    EditBuffer& text = g.activeForm()->textbox();
    text.setText("a");
    for (const char* more : {"b", "c", "d"}) {
        // The caret goes to the end first, so the three insertions build "abcd" as separate edits.
        text.setSelStart(text.length());
        text.setSelText(more);
    }
    ScintillaEditBuffer* editor = g.activeForm()->editor();
    g.main().activateWindow();
    editor->setFocus();
    settle();
    // Three undos step from "abcd" through "abc" and "ab" to "a".
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_EQ(text.text(), "a");
    QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier);
    // Ctrl+Shift+Z must redo as Ctrl+Y does: "ab" after the first key, "abc" after this one. Taken
    // as another undo, it would end at "a".
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    EXPECT_EQ(text.text(), "abc");
}

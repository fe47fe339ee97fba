// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guitestapp.h"

#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"
#include "interfaces/editbuffer.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// Types an abbreviation into an empty page and checks that Ctrl+Shift+E turns it into markup, with
// the caret left inside the first element.
TEST(AbbreviationGui, CtrlShiftEExpandsWhatWasTypedWithTheCaretInTheFirstElement)
{
    GuiTestApp g;
    whenModalShows([](QWidget* dialog) {
        if (auto* ok = dialog->findChild<QPushButton*>("OKbutton(0)"))
            ok->click();
    });
    g.action("mnuNew")->trigger();
    settle();
    EditBuffer& text = g.activeForm()->textbox();
    text.setText(QString());
    ScintillaEditBuffer* editor = g.activeForm()->editor();
    g.main().activateWindow();
    editor->setFocus();
    settle();
    QTest::keyClicks(editor, "td*2");
    QTest::keyClick(editor, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    EXPECT_EQ(text.text(), QStringLiteral("<td></td>\r\n<td></td>"));
    // The typed x shows where the caret stands without asking for a position: it lands between the
    // first pair of tags, not after the last.
    QTest::keyClicks(editor, "x");
    EXPECT_EQ(text.text(), QStringLiteral("<td>x</td>\r\n<td></td>"));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scintillaeditbuffer.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using Sci = QsciScintillaBase;

} // namespace

// Shift with a caret key selects as the control's own extending commands do, without handing
// the primary selection a copy: on a small text, and on a large one by Ctrl+Shift+End.
TEST(KeySelection, ShiftWithACaretKeyExtendsAsTheControlDoes)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        unsigned int command;
    } rows[] = {
        {Qt::Key_Right, Qt::ShiftModifier, Sci::SCI_CHARRIGHTEXTEND},
        {Qt::Key_Left, Qt::ShiftModifier, Sci::SCI_CHARLEFTEXTEND},
        {Qt::Key_Down, Qt::ShiftModifier, Sci::SCI_LINEDOWNEXTEND},
        {Qt::Key_Up, Qt::ShiftModifier, Sci::SCI_LINEUPEXTEND},
        {Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier, Sci::SCI_WORDRIGHTEXTEND},
        {Qt::Key_End, Qt::ShiftModifier, Sci::SCI_LINEENDEXTEND},
        {Qt::Key_Home, Qt::ShiftModifier, Sci::SCI_VCHOMEEXTEND},
        {Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier, Sci::SCI_DOCUMENTENDEXTEND},
        {Qt::Key_Home, Qt::ShiftModifier | Qt::ControlModifier, Sci::SCI_DOCUMENTSTARTEXTEND},
        {Qt::Key_PageDown, Qt::ShiftModifier, Sci::SCI_PAGEDOWNEXTEND},
    };
    QString text;
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("<p>line %1 with caf\u00e9 words</p>\r\n").arg(i);
    ScintillaEditBuffer typed, expected;
    for (auto* b : {&typed, &expected}) {
        b->resize(500, 300);
        b->setText(text);
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        for (auto* b : {&typed, &expected}) {
            b->SendScintilla(Sci::SCI_SETSEL, 400, 420);  // caret at 420, anchor 400
            b->SendScintilla(Sci::SCI_CHOOSECARETX);
        }
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(&typed, row.key, row.modifiers);
            expected.SendScintilla(row.command);
        }
        EXPECT_EQ(typed.SendScintilla(Sci::SCI_GETANCHOR), expected.SendScintilla(Sci::SCI_GETANCHOR));
        EXPECT_EQ(typed.SendScintilla(Sci::SCI_GETCURRENTPOS), expected.SendScintilla(Sci::SCI_GETCURRENTPOS));
    }

    QString large;
    while (large.size() < 3 * ScintillaEditBuffer::LargeSelectionBytes)
        large += text;
    typed.setText(large);
    QTest::keyClick(&typed, Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(typed.selStart(), 0);
    EXPECT_EQ(typed.selLength(), large.size());
    EXPECT_TRUE(typed.selText() == large);
}

// Shift with a click selects from the anchor to the clicked place, on a large selection too
// (done without the control's copy to the primary selection); a click in the margin is the
// control's.
TEST(KeySelection, ShiftClickExtendsToTheClickedPlace)
{
    QString large;
    while (large.size() < 3 * ScintillaEditBuffer::LargeSelectionBytes)
        large += QStringLiteral("<p>a line of words</p>\r\n");
    ScintillaEditBuffer box;
    box.resize(500, 300);
    box.setText(large);
    box.show();
    box.SendScintilla(Sci::SCI_SETMARGINWIDTHN, 1, 16L);
    box.SendScintilla(Sci::SCI_DOCUMENTEND);
    box.SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, 0L);
    const long end = box.SendScintilla(Sci::SCI_GETLENGTH);
    const long lineHeight = box.SendScintilla(Sci::SCI_TEXTHEIGHT, 0UL);
    const long x = box.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, 3L);
    const QPoint onFourth(int(x), int(lineHeight / 2));
    QTest::mouseClick(box.viewport(), Qt::LeftButton, Qt::ShiftModifier, onFourth);
    EXPECT_EQ(box.SendScintilla(Sci::SCI_GETANCHOR), end);
    EXPECT_EQ(box.SendScintilla(Sci::SCI_GETCURRENTPOS), 3);
    EXPECT_EQ(box.selStart(), 3);
    EXPECT_EQ(box.selLength(), large.size() - 3);

    // Near the anchor the control's own extension runs.
    box.SendScintilla(Sci::SCI_SETEMPTYSELECTION, 10L);
    QTest::mouseClick(box.viewport(), Qt::LeftButton, Qt::ShiftModifier, onFourth);
    EXPECT_EQ(box.SendScintilla(Sci::SCI_GETANCHOR), 10);
    EXPECT_EQ(box.SendScintilla(Sci::SCI_GETCURRENTPOS), 3);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guitestapp.h"

#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"
#include "interfaces/editbuffer.h"
#include "markup/repeater.h"
#include "app/subsystems.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// File > New through its dialog; returns the new document's text box.
EditBuffer& newDocument(GuiTestApp& g)
{
    // Registered before the trigger, which does not return while the dialog is open.
    whenModalShows([](QWidget* dialog) {
        if (auto* ok = dialog->findChild<QPushButton*>("OKbutton(0)"))
            ok->click();
    });
    g.action("mnuNew")->trigger();
    settle();
    return g.activeForm()->textbox();
}

void select(EditBuffer& text, const QString& doc, int start, int length)
{
    // The text goes in first, because start and length are offsets into the new text.
    text.setText(doc);
    text.setSelStart(start);
    text.setSelLength(length);
}

} // namespace

TEST(MarkupGui, WrapFromTheMenuEntryCtrlBAndTheContextEntry)
{
    GuiTestApp g;
    EditBuffer& text = newDocument(g);

    select(text, "one two", 4, 3);
    g.action("mnuBold")->trigger();
    EXPECT_EQ(text.text(), QString("one <B>two</B>"));
    // The caret ends behind the closing tag: 4 characters before the selection, 3 for the opening
    // tag, 3 for the word and 4 for the closing tag make 14.
    EXPECT_EQ(text.selStart(), 14);

    select(text, "one two", 0, 3);
    ScintillaEditBuffer* editor = g.activeForm()->editor();
    g.main().activateWindow();
    // The shortcut is sent as a real key press, so the window must be active and the editor
    // focused before it.
    editor->setFocus();
    settle();
    QTest::keyClick(editor, Qt::Key_B, Qt::ControlModifier);
    settle();
    EXPECT_EQ(text.text(), QString("<B>one</B> two"));

    // The context menu's entry runs the same handler as the Format menu's.
    select(text, "été", 0, 3);
    // "été" has 3 characters but 5 bytes in UTF-8, so a selection counted in bytes would cut the
    // word.
    g.action("popcenter")->trigger();
    EXPECT_EQ(text.text(), QString::fromUtf8("<CENTER >été</CENTER>"));
}

TEST(MarkupGui, FontSizeThroughItsWidgets)
{
    GuiTestApp g;
    EditBuffer& text = newDocument(g);
    select(text, "Our news", 0, 8);

    QString seenSize;
    // Starts as true, so the later check fails if the callback never read the box.
    bool seenBold = true;
    whenModalShows([&](QWidget* dialog) {
        auto* sizes = dialog->findChild<QComboBox*>("Fontlist");
        auto* bold = dialog->findChild<QCheckBox*>("Bold_ck");
        auto* ok = dialog->findChild<QPushButton*>("OKButton(0)");
        ASSERT_TRUE(sizes && bold && ok);
        EXPECT_EQ(dialog->windowTitle(), QString("Font Size"));
        EXPECT_EQ(sizes->count(), 12);
        seenSize = sizes->currentText();
        seenBold = bold->isChecked();
        sizes->setCurrentIndex(1); // +2
        bold->click();
        ok->click();
    });
    g.action("mnuFont")->trigger();
    settle();
    EXPECT_EQ(seenSize, QString("+1"));
    EXPECT_FALSE(seenBold);
    EXPECT_EQ(text.text(), QString("<FONT SIZE = +2> <B>Our news</B> </FONT>"));

    // The second opening starts again from +1 with Bold clear; a typed size is written as typed.
    select(text, "x", 0, 1);
    whenModalShows([&](QWidget* dialog) {
        auto* sizes = dialog->findChild<QComboBox*>("Fontlist");
        seenSize = sizes->currentText();
        seenBold = dialog->findChild<QCheckBox*>("Bold_ck")->isChecked();
        sizes->lineEdit()->selectAll();
        // The old entry is selected first, so the typed characters replace "+1" and are not added
        // to it.
        QTest::keyClicks(sizes->lineEdit(), "-3");
        QTest::keyClick(sizes->lineEdit(), Qt::Key_Return);
    });
    g.action("mnuFont")->trigger();
    settle();
    EXPECT_EQ(seenSize, QString("+1"));
    EXPECT_FALSE(seenBold);
    EXPECT_EQ(text.text(), QString("<FONT SIZE = -3> x </FONT>"));
}

TEST(MarkupGui, FontColourIsModelessAndTypedDigitsAreWritten)
{
    GuiTestApp g;
    EditBuffer& text = newDocument(g);
    select(text, "Sale", 0, 4);
    g.action("mnuFontColor")->trigger();
    settle();
    // The dialog is not modal, so trigger() returns with it open and it can be looked up directly,
    // without a queued callback.
    auto* dialog = g.main().findChild<QWidget*>("Fontcolor");
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    auto* box = dialog->findChild<QLineEdit*>("Colorbox");
    box->setFocus();
    // Typed without the number sign, which the written tag is expected to add.
    QTest::keyClicks(box, "00FF00");
    dialog->findChild<QPushButton*>("OKbutton(0)")->click();
    settle();
    EXPECT_EQ(text.text(), QString("<FONT COLOR=\"#00FF00\">Sale</FONT>"));
    // OK unloads the dialog.
    EXPECT_FALSE(dialog->isVisible());
}

TEST(MarkupGui, UseRepeaterOnF12)
{
    GuiTestApp g;
    EditBuffer& text = newDocument(g);
    // Selects all 8 characters, both tags and the letter between them, as the pattern to repeat.
    select(text, "<B>x</B>", 0, 8);
    whenModalShows([](QWidget* box) {
        // The button is found by its text; the ampersand that marks its access key is removed
        // before comparing.
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (b->text().remove('&') == "Yes")
                b->click();
    });
    g.action("mnuSetTemplate")->trigger();
    settle();
    ASSERT_EQ(g.s().subsystems().repeater().RepeaterOpening, QString("<B>"));
    // The new text has no tags, so those expected at the end can only come from the stored
    // repeater.
    select(text, "y", 0, 1);
    ScintillaEditBuffer* editor = g.activeForm()->editor();
    g.main().activateWindow();
    editor->setFocus();
    settle();
    QTest::keyClick(editor, Qt::Key_F12);
    settle();
    EXPECT_EQ(text.text(), QString("<B>y</B>"));
}

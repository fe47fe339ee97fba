// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guitestapp.h"

#include "app/masterform.h"
#include "app/session.h"
#include "app/scintillaeditbuffer.h"
#include "interfaces/editbuffer.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Types into an empty page and checks when the completion list opens, what taking an entry inserts
// and what closes it again. The tests get their page from newPage(), which answers the dialog of
// the New command and gives the editor the focus, then send keys and let settle() run before they
// ask listShown() for the state. Settings and the file name are changed after newPage(), since
// they belong to the session and form it has set up.
ScintillaEditBuffer* newPage(GuiTestApp& g)
{
    whenModalShows([](QWidget* dialog) {
        if (auto* ok = dialog->findChild<QPushButton*>("OKbutton(0)"))
            ok->click();
    });
    g.action("mnuNew")->trigger();
    settle();
    g.activeForm()->textbox().setText(QString());
    ScintillaEditBuffer* editor = g.activeForm()->editor();
    g.main().activateWindow();
    editor->setFocus();
    settle();
    return editor;
}

// Asks Scintilla itself, which answers non-zero while an autocompletion list is up.
bool listShown(ScintillaEditBuffer* e)
{
    return e->SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE) != 0;
}

} // namespace

TEST(CompletionGui, TheListOpensAfterTheKeysThatAskForItAndEnterTakesAnEntry)
{
    GuiTestApp g;
    ScintillaEditBuffer* editor = newPage(g);
    EditBuffer& text = *editor;

    QTest::keyClicks(editor, "<");
    settle();
    EXPECT_TRUE(listShown(editor));
    QTest::keyClicks(editor, "TA");
    settle();
    // Stops here if the list is missing, because Return would then go to the page as a line break.
    ASSERT_TRUE(listShown(editor));
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_EQ(text.text(), "<TABLE");
    EXPECT_FALSE(listShown(editor));

    QTest::keyClicks(editor, " BOR");
    settle();
    ASSERT_TRUE(listShown(editor));
    QTest::keyClick(editor, Qt::Key_Tab);
    settle();
    EXPECT_EQ(text.text(), "<TABLE BORDER=\"\"");
    // The text is 16 characters long, so the caret stands at 15, before the closing quote.
    EXPECT_EQ(text.selStart(), text.length() - 1); // inside the quotes

    // Esc closes the list and keeps what was typed; a comment offers nothing.
    text.setText(QString());
    QTest::keyClicks(editor, "<P ALIGN=");
    settle();
    ASSERT_TRUE(listShown(editor));
    QTest::keyClick(editor, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(listShown(editor));
    EXPECT_EQ(text.text(), "<P ALIGN=");

    text.setText(QString());
    // The last "<" opened the list in an empty page above; inside an unclosed comment it must not.
    QTest::keyClicks(editor, "<!-- <");
    settle();
    EXPECT_FALSE(listShown(editor));
}

TEST(CompletionGui, TheDescriptionGoesWhenTheListClosesByItself)
{
    GuiTestApp g;
    ScintillaEditBuffer* editor = newPage(g);
    QTest::keyClicks(editor, "<d");
    settle();
    ASSERT_TRUE(listShown(editor));
    EXPECT_TRUE(QToolTip::isVisible());
    // ">" matches no entry: the list closes with no word to the controller.
    QTest::keyClicks(editor, "iv>");
    settle();
    EXPECT_FALSE(listShown(editor));
    // A tool tip fades out over a few hundred milliseconds; a forgotten one stays for seconds.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

TEST(CompletionGui, CtrlSpaceListsTheFilesBesideTheSavedPage)
{
    QTemporaryDir site;
    ASSERT_TRUE(site.isValid());
    // The temporary QFile closes at the end of the statement, leaving an empty file for the list
    // to find.
    QFile(site.filePath("logo.gif")).open(QIODevice::WriteOnly);
    GuiTestApp g;
    ScintillaEditBuffer* editor = newPage(g);
    // Only the name is set and page.htm is not written; its folder is what leads to logo.gif.
    g.activeForm()->dialogcontrol().FileName = site.filePath("page.htm");
    QTest::keyClicks(editor, "<IMG SRC=\"lo");
    QTest::keyClick(editor, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { QCoreApplication::processEvents(); return listShown(editor); }, 5000));
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    // The entry replaces the typed "lo" instead of following it, and no closing quote is added.
    EXPECT_EQ(editor->text(), "<IMG SRC=\"logo.gif");
}

TEST(CompletionGui, TurnedOffNothingOpens)
{
    GuiTestApp g;
    ScintillaEditBuffer* editor = newPage(g);
    g.s().CompletionEnabled = 0;
    QTest::keyClicks(editor, "<");
    settle();
    EXPECT_FALSE(listShown(editor));
}

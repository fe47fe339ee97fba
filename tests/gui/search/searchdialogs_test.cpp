// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guitestapp.h"

#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"
#include "search/searchstate.h"
#include "app/subsystems.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the search and replace dialogs of the running application with key presses and button
// clicks, and checks what the editor then selects or holds. SetUp opens an untitled document,
// waits until the main window is active and gives the editor the focus, so that F7 or F8 sent to
// it can open a dialog. The tests find that dialog among the top-level windows by object name and
// wait until it is active before using its widgets. The last test needs no dialog and compares the
// editor's piecewise search with QString::indexOf.
struct SearchDialogsGui : ::testing::Test {
    GuiTestApp t;
    ScintillaEditBuffer* editor = nullptr;

    void SetUp() override
    {
        t.s().appendDocument("Untitled");
        t.s().ShowDocumentCommands();
        settle();
        ASSERT_NE(t.activeForm(), nullptr);
        editor = t.activeForm()->editor();
        t.main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t.main()));
        editor->setFocus();
    }
    // A missing child, or a null form, is reported by name and still comes back as null, because
    // gtest's ASSERT macros cannot be used in a function that returns a value.
    template <class T> T* in(QWidget* form, const QString& name)
    {
        T* w = form ? form->findChild<T*>(name) : nullptr;
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    static QWidget* visibleForm(const char* name)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible())
                return w;
        return nullptr;
    }
    // The wait result is dropped and the window looked up once more, so a dialog that has not
    // shown within a second comes back as null for the caller to assert on.
    QWidget* waitForForm(const char* name)
    {
        (void)QTest::qWaitFor([name] { return visibleForm(name) != nullptr; }, 1000);
        return visibleForm(name);
    }
    bool waitUntilGone(const char* name)
    {
        return QTest::qWaitFor([name] { return visibleForm(name) == nullptr; }, 1000);
    }
    // Events are settled after the activation too, so that handlers it triggers have run before a
    // test looks at the focus or the caret.
    void waitUntilActive(QWidget* form)
    {
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        settle();
    }
};

TEST_F(SearchDialogsGui, F7WithASelectedWordFindsItsNextOccurrence)
{
    // The two hits of "one" start at offsets 3 and 19: the second line begins at 12, after ten
    // characters and a line end of two, and "<P>two " adds seven.
    editor->setText("<P>one</P>\r\n<P>two one</P>");
    editor->setSelStart(3);
    editor->setSelLength(3);
    QTest::keyClick(editor, Qt::Key_F7);
    QWidget* form = waitForForm("Searchform");
    ASSERT_NE(form, nullptr);
    waitUntilActive(form);
    EXPECT_EQ(form->windowTitle(), "Search");
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form->pos(), QPoint(60, 60));
    EXPECT_EQ(in<QLineEdit>(form, "searchbox(0)")->text(), "one");
    EXPECT_TRUE(in<QLineEdit>(form, "searchbox(0)")->hasFocus());
    // From the top: the selected word itself is the first occurrence.
    EXPECT_EQ(editor->selStart(), 3);
    EXPECT_EQ(editor->selText(), "one");

    in<QPushButton>(form, "OKbutton(0)")->click();
    EXPECT_EQ(editor->selStart(), 19);
    EXPECT_EQ(editor->selText(), "one");
    // There is no third hit and the search does not wrap round, so the selection stays on the
    // second.
    in<QPushButton>(form, "OKbutton(0)")->click();
    EXPECT_EQ(in<QLabel>(form, "Comments")->text(), "Not found");
    EXPECT_EQ(editor->selStart(), 19);

    QTest::keyClick(form, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(t.s().subsystems().search().searchform.isLoaded());
}

TEST_F(SearchDialogsGui, F8StartNextAndReplaceThroughTheWidgets)
{
    editor->setText("cat cat dog");
    QTest::keyClick(editor, Qt::Key_F8);
    QWidget* form = waitForForm("Replaceform");
    ASSERT_NE(form, nullptr);
    waitUntilActive(form);
    EXPECT_EQ(form->windowTitle(), "Text Replace");
    auto* find = in<QLineEdit>(form, "Replacebox(0)");
    EXPECT_TRUE(find->hasFocus());

    // Both texts are needed; coming back from that message is no return to the dialog, so
    // the caret stays where it is.
    editor->setSelStart(5);
    QString message;
    // A modal box can hold up the click until it is closed, so the handler that accepts it has to
    // be in place first.
    whenModalShows([&message](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            message = box->text();
            box->accept();
        }
    });
    in<QPushButton>(form, "OKbutton(0)")->click();
    form->activateWindow(); // what the window manager does when the message goes
    waitUntilActive(form);
    EXPECT_EQ(message, "Please specify both 'search' and 'replace' text.");
    EXPECT_EQ(editor->selStart(), 5);
    editor->setSelStart(0);

    QTest::keyClicks(find, "CAT");
    QTest::keyClicks(in<QLineEdit>(form, "Replacebox(1)"), "cow");
    in<QPushButton>(form, "OKbutton(0)")->click();
    EXPECT_EQ(editor->selStart(), 0);
    EXPECT_EQ(editor->selText(), "cat");
    // Replace changes the selected hit and moves on: "cow" takes the place of the "cat" at 0, and
    // the "cat" at 4 is selected next.
    in<QPushButton>(form, "OKbutton(2)")->click();
    EXPECT_EQ(editor->text(), "cow cat dog");
    EXPECT_EQ(editor->selStart(), 4);
    EXPECT_EQ(editor->selText(), "cat");
    EXPECT_TRUE(t.s().isModified(t.s().ActiveDocument));

    in<QCheckBox>(form, "Sensitivecheck")->click();
    in<QPushButton>(form, "OKbutton(2)")->click(); // the selected "cat" goes; no "CAT" follows
    EXPECT_EQ(editor->text(), "cow cow dog");
    EXPECT_EQ(in<QLabel>(form, "comments")->text(), "Not found");

    in<QPushButton>(form, "OKbutton(1)")->click();
    settle();
    EXPECT_TRUE(waitUntilGone("Replaceform"));
}

TEST_F(SearchDialogsGui, ReplaceAllThroughTheWidgetsIsOneUndoStep)
{
    // Three hits that differ in case and in what follows them. The accented letters take two bytes
    // each in UTF-8, so a byte position mistaken for a character offset would show.
    const QString original = QString::fromUtf8("<P>Café cat</P>\r\n<P>CAT, cat\u00e9</P>");
    editor->setText(original);
    QTest::keyClick(editor, Qt::Key_F8);
    QWidget* form = waitForForm("Replaceform");
    ASSERT_NE(form, nullptr);
    waitUntilActive(form);
    auto* replace = in<QPushButton>(form, "OKbutton(2)");
    auto* all = in<QPushButton>(form, "OKbutton(3)");
    ASSERT_TRUE(replace && all);
    EXPECT_EQ(all->text(), "Replace &All");
    // It comes after Replace, on the screen and for the Tab key.
    EXPECT_GT(all->y(), replace->y());
    EXPECT_LT(all->y(), in<QPushButton>(form, "OKbutton(1)")->y());
    EXPECT_EQ(replace->nextInFocusChain(), all);

    QTest::keyClicks(in<QLineEdit>(form, "Replacebox(0)"), "cat");
    QTest::keyClicks(in<QLineEdit>(form, "Replacebox(1)"), "dog");
    all->click();
    EXPECT_EQ(editor->text(), QString::fromUtf8("<P>Café dog</P>\r\n<P>dog, dog\u00e9</P>"));
    EXPECT_EQ(in<QLabel>(form, "comments")->text(), "3 replaced.");
    EXPECT_TRUE(t.s().isModified(t.s().ActiveDocument));
    EXPECT_EQ(editor->selText(), "");
    // The caret ends behind the last replacement, at 25 + 3 = 28 counted in characters.
    EXPECT_EQ(editor->selStart(), int(editor->text().lastIndexOf("dog")) + 3);
    ASSERT_TRUE(editor->canUndo());
    editor->undo();
    EXPECT_EQ(editor->text(), original);
}

TEST_F(SearchDialogsGui, SearchingInPiecesMatchesAWholeTextSearch)
{
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    const QString text = QString::fromUtf8("é") + clef + "ab\r\n" + clef + clef + "AB" + clef + "x";
    editor->setText(text);
    // A line end and a clef make a needle of four UTF-16 units, so with pieces of 1, 2 or 3 the
    // match has to be found across their borders.
    for (long piece : {1L, 2L, 3L, 5L, 64L}) {
        for (const QString& needle : {QString("ab"), clef, QString("x"), QString("\r\n") + clef}) {
            // The text is 16 units long. Some starts fall between the two halves of a clef, and
            // the last one, at the very end, must give -1. From 4, "ab" is next found at 11, as
            // "AB".
            for (int from = 0; from <= text.size(); ++from) {
                SCOPED_TRACE(testing::Message() << piece << " " << from);
                EXPECT_EQ(editor->indexOfInPieces(needle, from, Qt::CaseInsensitive, piece),
                          int(text.indexOf(needle, from, Qt::CaseInsensitive)));
            }
        }
    }
}

} // namespace

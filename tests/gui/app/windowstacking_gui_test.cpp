// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guitestapp.h"

#include "app/masterform.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"

#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Three document windows 1, 2 and 3, each holding text; the last one in front.
void threeDocuments(GuiTestApp& t)
{
    t.s().ShowDocumentCommands();
    for (const char* name : {"A", "B", "C"}) {
        t.s().appendDocument(name);
        settle();
        t.activeForm()->textbox().setText(name);
    }
    ASSERT_EQ(t.s().ActiveDocument, 3);
}

void activate(GuiTestApp& t, int index)
{
    auto* form = dynamic_cast<Masterform*>(t.s().openDocument(index));
    ASSERT_NE(form, nullptr);
    t.main().mdiArea()->setActiveSubWindow(form->frame());
    settle();
    ASSERT_EQ(t.s().ActiveDocument, index);
}

QWidget* topLevel(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

double luminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

// Each press sends the front window behind all others and activates the one now in front.
TEST(WindowStackingGui, RotateWindowsCyclesThroughEveryWindow)
{
    GuiTestApp t;
    threeDocuments(t);
    QList<int> fronts;
    for (int i = 0; i < 4; ++i) {
        t.s().commands().run("Thebutton(12)");
        settle();
        fronts << t.s().ActiveDocument;
        EXPECT_EQ(t.main().mdiArea()->activeSubWindow(),
                  dynamic_cast<Masterform*>(t.s().openDocument(t.s().ActiveDocument))->frame());
    }
    EXPECT_EQ(fronts, QList<int>({2, 1, 3, 2}));
}

TEST(WindowStackingGui, ACancelledOpenKeepsTheWindowThatWasActive)
{
    GuiTestApp t;
    threeDocuments(t);
    activate(t, 2);
    whenModalShows([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
    t.s().commands().run("mnuOpen");
    QTRY_COMPARE(t.main().mdiArea()->subWindowList().size(), 3);
    settle();
    EXPECT_EQ(t.s().ActiveDocument, 2);
    EXPECT_EQ(t.activeForm(), t.s().openDocument(2));
    EXPECT_EQ(t.main().windowTitle(), "Tagloom v4.0 - [B]");
}

// The designer takes the keyboard when it opens, so Escape closes it at once; the document
// it was opened from comes back in front.
TEST(WindowStackingGui, TheFramesDesignerTakesTheKeysAndGivesTheFrontBack)
{
    GuiTestApp t;
    threeDocuments(t);
    activate(t, 2);
    t.s().commands().run("mnuCreateframes");
    settle();
    QWidget* designer = t.main().mdiArea()->activeSubWindow()->widget();
    ASSERT_EQ(designer->objectName(), "Frameform");
    EXPECT_EQ(t.main().windowTitle(), "Tagloom v4.0 - [B]");  // the designer is no document
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus && (focus == designer || designer->isAncestorOf(focus))) << (focus ? focus->objectName().toStdString() + " " + focus->metaObject()->className() : std::string("none"));
    QTest::keyClick(focus, Qt::Key_Escape);
    QTRY_COMPARE(t.main().mdiArea()->subWindowList().size(), 3);
    settle();
    EXPECT_EQ(t.s().ActiveDocument, 2);
    EXPECT_EQ(t.activeForm(), t.s().openDocument(2));
}

TEST(WindowStackingGui, TheTitleFollowsTheActiveDocumentAfterACancelledCloseQuestion)
{
    GuiTestApp t;
    threeDocuments(t);
    activate(t, 2);
    t.s().markActiveModified();
    whenModalShows([](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::Cancel)->click(); });
    t.s().commands().run("mnuCloseForm");
    settle();
    EXPECT_NE(t.s().openDocument(2), nullptr);
    EXPECT_EQ(t.main().windowTitle(), "Tagloom v4.0 - [B]");
}

// Fixed dialogs ask the window manager for a title and a close box only (no minimize or
// maximize function in their hints); the table builder has a fixed size, so compositors
// float it, and its frame starts on the screen.
TEST(WindowStackingGui, FixedDialogsAskForNoMinimizeOrMaximizeAndTheBuilderHasAFixedSize)
{
    GuiTestApp t;
    Qt::WindowFlags flags;
    whenModalShows([&flags](QWidget* dialog) {
        flags = dialog->windowFlags();
        qobject_cast<QDialog*>(dialog)->reject();
    });
    t.s().commands().run("mnuNew");
    settle();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);

    t.s().commands().run("mnuSearch");
    settle();
    QWidget* search = topLevel("Searchform");
    ASSERT_NE(search, nullptr);
    EXPECT_FALSE(search->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    search->close();

    t.s().commands().run("mnuTables");
    settle();
    QWidget* builder = topLevel("Tableform");
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(builder->minimumSize(), builder->maximumSize());
    EXPECT_GE(builder->frameGeometry().top(), builder->screen()->availableGeometry().top());
    builder->close();
}

TEST(WindowStackingGui, MailtoLabelsStayReadableWhenDisabled)
{
    GuiTestApp t;
    t.s().appendDocument("A");
    t.s().ShowDocumentCommands();
    settle();
    t.s().commands().run("mnuMailto");
    settle();
    QWidget* form = topLevel("Mailtoform");
    ASSERT_NE(form, nullptr);
    auto* label = form->findChild<QLabel*>("Emaillabel");
    ASSERT_NE(label, nullptr);
    label->setEnabled(false);
    const QPalette pal = label->palette();
    const double text = luminance(pal.color(QPalette::Disabled, QPalette::WindowText));
    const double back = luminance(pal.color(QPalette::Disabled, QPalette::Window));
    EXPECT_GE((std::max(text, back) + 0.05) / (std::min(text, back) + 0.05), 3.0);
    form->close();
}

// Closing the window in front brings the one that was in front before it, not the next in
// creation order, whichever way the window is closed.
TEST(WindowStackingGui, ClosingADocumentActivatesTheOneInFrontBeforeIt)
{
    const char* ways[] = {"Ctrl+W", "mnuCloseForm", "close box"};
    for (const char* way : ways) {
        GuiTestApp t;
        threeDocuments(t);
        t.s().appendDocument("D");
        settle();
        activate(t, 2);
        activate(t, 4);  // history: A, C, B, D; closing D brings B, then C
        for (int expected : {2, 3}) {
            Masterform* front = t.activeForm();
            ASSERT_NE(front, nullptr);
            front->textbox().setSavePoint();
            t.s().setModified(t.s().ActiveDocument, false);
            front->focusTextbox();  // the author was typing in it
            if (std::string(way) == "Ctrl+W")
                QTest::keySequence(front->frame(), QKeySequence(QStringLiteral("Ctrl+W")));
            else if (std::string(way) == "mnuCloseForm")
                t.action("mnuCloseForm")->trigger();
            else
                front->frame()->close();
            settle();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            settle();
            EXPECT_EQ(t.s().ActiveDocument, expected) << way;
            EXPECT_EQ(t.activeForm(), t.s().openDocument(expected)) << way;
        }
    }
}

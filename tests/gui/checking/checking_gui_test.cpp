// SPDX-License-Identifier: GPL-3.0-or-later
// The squiggles and the Problems list follow the page: a check after the pause marks the
// problem in the text and lists it; an edit moves both, a fix removes both; Enter in the
// list and Next Problem go to it.

#include "gui/guitestapp.h"

#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"
#include "app/subsystems.h"
#include "checking/checkingview.h"
#include "checking/checkscheduler.h"
#include "checking/problemindicators.h"
#include "checking/problemsdock.h"
#include "documents/opensave.h"

#include <QFile>

#include <QAction>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

long indicatorAt(ScintillaEditBuffer* editor, int indicator, long position)
{
    return editor->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, indicator, position);
}

// Rows of the list that are errors, as "LINE:COLUMN MESSAGE".
QStringList errorRows(ProblemsDock* dock)
{
    QStringList rows;
    QTreeWidget* list = dock->list();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        if (item->text(2) == QLatin1String("error"))
            rows << item->text(0) + ':' + item->text(1) + ' ' + item->text(3);
    }
    return rows;
}

TEST(CheckingGui, IndicatorsAndTheListFollowAnEdit)
{
    GuiTestApp t;
    // A saved page: its links are looked up in its folder.
    const QString path = t.dir.filePath("page.htm");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<p>\n");
    }
    openFromCommandLine(t.s(), path);
    settle();
    Masterform* form = t.activeForm();
    ASSERT_NE(form, nullptr);
    ScintillaEditBuffer* editor = form->editor();
    CheckingView& view = t.app->checking();
    CheckScheduler& checking = t.s().subsystems().checking();
    ProblemsDock* dock = view.dock();
    // An opened page is checked without an edit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return checking.entry(form) && checking.entry(form)->hasResult; }, 10000));
    t.action("mnuProblems")->trigger();
    EXPECT_TRUE(dock->isVisible());
    EXPECT_EQ(t.main().findChild<ProblemsDock*>("Problems"), dock);

    const QString page = QStringLiteral("<!DOCTYPE html>\r\n<title>t</title>\r\n<p><img src=\"gone.gif\" alt=\"g\">\r\n");
    const int before = checking.finishedChecks();
    editor->setText(page);
    ASSERT_TRUE(QTest::qWaitFor([&] { return errorRows(dock).size() == 1; }, 10000));
    EXPECT_GT(checking.finishedChecks(), before);
    EXPECT_EQ(errorRows(dock)[0], QStringLiteral("3:14 src \"gone.gif\": no such file"));
    EXPECT_TRUE(dock->windowTitle().startsWith("Problems: 1 error, ")) << dock->windowTitle().toStdString();
    const long value = page.indexOf("gone.gif");
    EXPECT_EQ(indicatorAt(editor, ProblemIndicators::ErrorIndicator, value), 1);
    EXPECT_EQ(indicatorAt(editor, ProblemIndicators::ErrorIndicator, value - 2), 0);
    EXPECT_TRUE(view.indicatorsOf(form)->messagesAt(value + 1).contains("error: src \"gone.gif\": no such file"));

    // A line typed above moves the mark with its text at once and the list after the check.
    editor->setSelStart(0);
    editor->setSelText(QStringLiteral("<!-- one more line -->\r\n"));
    const long moved = value + 24;
    EXPECT_EQ(indicatorAt(editor, ProblemIndicators::ErrorIndicator, moved), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return errorRows(dock).value(0).startsWith("4:14 "); }, 10000));

    // Enter on the row selects the value; Next Problem from the start reaches it too.
    QTreeWidget* list = dock->list();
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(2) == QLatin1String("error"))
            list->setCurrentItem(list->topLevelItem(i));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(editor->selText(), QStringLiteral("gone.gif"));

    editor->setSelStart(0);
    t.action("mnuNextProblem")->trigger();
    EXPECT_EQ(t.action("mnuNextProblem")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_GT(editor->selLength(), 0);

    // The fix (the file the link names) takes the mark and the row away.
    {
        QFile image(t.dir.filePath("gone.gif"));
        ASSERT_TRUE(image.open(QIODevice::WriteOnly));
    }
    editor->setSelStart(0);
    editor->setSelText(QStringLiteral(" "));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return errorRows(dock).isEmpty() && dock->windowTitle().startsWith("Problems: 0 errors"); }, 10000));
    EXPECT_EQ(indicatorAt(editor, ProblemIndicators::ErrorIndicator, moved + 1), 0);
}

} // namespace

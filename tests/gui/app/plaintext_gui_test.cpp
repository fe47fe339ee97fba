// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guitestapp.h"

#include "app/masterform.h"
#include "app/toolbarimage.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"

#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The label a message box shows its prompt in, with its text and format.
struct Shown {
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    bool found = false;
};

Shown promptOf(QWidget* modal)
{
    Shown s;
    if (auto* label = modal->findChild<QLabel*>("qt_msgbox_label")) {
        s.found = true;
        s.text = label->text();
        s.format = label->textFormat();
    }
    return s;
}

// The system's own messages that hold "<", "&" or two blanks show exactly as written.
TEST(PlainTextGui, MessagesShowAsWrittenInTheRealMessageBox)
{
    GuiTestApp t;
    const QString messages[] = {
        "<BODY> code does not exist.",
        "Please check form.  The <BODY> code appears to be too long.",
        "The <BODY> tag has no closing \">\"; nothing was changed.",
        "Incorrect Mailto syntax.  Please review the HTML text.",
        "File already exists.  OK to over-write existing file?",
        "/web/R&D <b>x</b>.htm is not a valid file name.  Please enter correct file name.",
    };
    for (const QString& prompt : messages) {
        Shown shown;
        whenModalShows([&shown](QWidget* modal) {
            shown = promptOf(modal);
            modal->close();
        });
        t.app->shell().msgBox(prompt, Msg::OkOnly, t.s().ApplicationTitle);
        ASSERT_TRUE(shown.found) << prompt.toStdString();
        EXPECT_EQ(shown.text, prompt);
        EXPECT_EQ(shown.format, Qt::PlainText) << prompt.toStdString();
    }

    // Through a real command: the Background dialog on a page without BODY.
    t.s().appendDocument("Untitled");
    settle();
    t.activeForm()->textbox().setText("<HTML></HTML>");
    Shown shown;
    whenModalShows([&shown](QWidget* modal) {
        shown = promptOf(modal);
        modal->close();
        whenModalShows([](QWidget* dialog) { dialog->close(); });  // the dialog shows all the same
    });
    t.s().commands().run("mnuBackground");
    settle();
    EXPECT_EQ(shown.text, "<BODY> code does not exist.");
    EXPECT_EQ(shown.format, Qt::PlainText);
}

TEST(PlainTextGui, TheTooltipStripShowsTheTagOfInsertBreak)
{
    GuiTestApp t;
    t.s().appendDocument("Untitled");
    t.s().ShowDocumentCommands();
    settle();
    ToolbarImage* brk = t.find<ToolbarImage>("Thebutton(14)");
    QLabel* box = t.find<QLabel>("Yellowbox");
    ASSERT_TRUE(brk && box && brk->isVisible());
    QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), brk->mapToGlobal(QPointF(6, 6)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(brk, &move);
    QTRY_VERIFY_WITH_TIMEOUT(box->isVisible(), 3000);
    EXPECT_EQ(box->text(), "Insert Break <BR>");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
}

// Labels that choose no format of their own are plain text when they show: the frames
// designer's help keeps its two blanks.
TEST(PlainTextGui, DialogLabelsArePlainText)
{
    GuiTestApp t;
    t.s().appendDocument("Untitled");
    t.s().ShowDocumentCommands();
    settle();
    t.s().commands().run("mnuCreateframes");
    settle();
    QLabel* help = nullptr;
    for (QLabel* l : t.main().findChildren<QLabel*>())
        if (l->text().startsWith("To split the active cell"))
            help = l;
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->text().contains("frames,  select"));
    EXPECT_EQ(help->textFormat(), Qt::PlainText);
}

} // namespace

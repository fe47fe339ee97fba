// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"
#include "documents/longlines.h"
#include "gui/guitestapp.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString oneLinePage(qsizetype bytes)
{
    QString page = QStringLiteral("<html><body>");
    while (page.size() < bytes)
        page += QStringLiteral("<div class=\"c\"><a href=\"p.html\">link</a> &amp; text</div>");
    return page + QStringLiteral("</body></html>");
}

} // namespace

// A page with a line too long to edit at typing speed opens with its keys held and the strip
// saying why; commands still edit it, the text is as read, and Edit anyway lets the keys go.
TEST(LongLineGui, AVeryLongLineHoldsTheKeysUntilEditAnyway)
{
    GuiTestApp t;
    t.s().appendDocument("Untitled");
    settle();
    Masterform* form = t.activeForm();
    ASSERT_NE(form, nullptr);
    ScintillaEditBuffer* box = form->editor();
    auto* strip = form->findChild<QFrame*>(QStringLiteral("LongLineStrip"));
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->isVisible());

    const QString page = oneLinePage(LongLines::HeldLineBytes + 1000);
    box->setText(page);
    settle();
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->findChild<QLabel*>()->text(), LongLines::heldMessage(page.size()));
    EXPECT_TRUE(box->text() == page) << "the text is never reformatted";

    box->setFocus();
    box->setSelStart(5);
    QTest::keyClick(box, Qt::Key_X);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_TRUE(box->text() == page) << "keys are held";

    box->setSelText(QStringLiteral("<b>"));
    EXPECT_EQ(box->textRange(5, 3), QStringLiteral("<b>")) << "commands still edit";
    box->undo();
    EXPECT_TRUE(box->text() == page);

    QTest::mouseClick(strip->findChild<QPushButton*>(QStringLiteral("EditAnywayButton")), Qt::LeftButton);
    EXPECT_FALSE(strip->isVisible());
    box->setSelStart(5);
    QTest::keyClick(box, Qt::Key_X);
    EXPECT_EQ(box->textRange(5, 1), QStringLiteral("x"));

    // The next page with short lines types at once.
    box->setText(QStringLiteral("<p>short</p>\r\n<p>lines</p>"));
    settle();
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(box->heldLineBytes(), 0);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "replacedialogview.h"

#include "app/controlname.h"
#include "app/twips.h"
#include "search/replacedialog.h"

#include <QLabel>
#include <QLineEdit>

// Lays out the Replace dialog on top of SearchFormView. Typing is written into the model's
// Replacebox0 and Replacebox1, while button clicks go through the base class to okButton() with
// the index given here. When the model changes, the base class calls refreshEntries() to copy both
// texts back.
ReplaceDialogView::ReplaceDialogView(ReplaceDialog& model, QWidget* parent)
    : SearchFormView(model, "Replaceform", "Text Replace", ReplaceDialog::Height, parent), m_model(model),
      m_find(new QLineEdit(this)), m_with(new QLineEdit(this))
{
    auto* label1 = new QLabel("Replace What:", this);
    label1->setObjectName("Label1");
    label1->setGeometry(Twips::rect(120, 165, 1455, 255));
    m_find->setObjectName(arrayName("Replacebox", 0));
    m_find->setGeometry(Twips::rect(1620, 120, 2475, 315));
    label1->setBuddy(m_find);
    auto* label2 = new QLabel("Replace With:", this);
    label2->setObjectName("Label2");
    label2->setGeometry(Twips::rect(120, 585, 1455, 255));
    m_with->setObjectName(arrayName("Replacebox", 1));
    m_with->setGeometry(Twips::rect(1620, 540, 2475, 315));
    label2->setBuddy(m_with);

    addButton(ReplaceDialog::StartNext, "&Start/Next", Twips::rect(4260, 120, 1155, 375));
    addButton(ReplaceDialog::Replace, "&Replace", Twips::rect(4260, 570, 1155, 375));
    addButton(ReplaceDialog::ReplaceAll, "Replace &All", Twips::rect(4260, 1020, 1155, 375));
    addButton(ReplaceDialog::Close, "Close", Twips::rect(4260, 1470, 1155, 375));

    addMatchCase(Twips::rect(1620, 1000, 1575, 255));
    addStatusLine("comments", Twips::rect(1620, 1380, 2475, 255));

    connect(m_find, &QLineEdit::textEdited, this, [this](const QString& t) { m_model.Replacebox0 = t; });
    connect(m_with, &QLineEdit::textEdited, this, [this](const QString& t) { m_model.Replacebox1 = t; });
    // Stays last, because it runs a first refresh that needs both text boxes. It cannot move into
    // the base constructor, where the virtual refreshEntries() would not yet reach this class.
    followModel();
}

void ReplaceDialogView::refreshEntries()
{
    // Only a differing text is set, since setText() would throw the cursor to the end while the
    // user edits in the middle.
    if (m_find->text() != m_model.Replacebox0)
        m_find->setText(m_model.Replacebox0);
    if (m_with->text() != m_model.Replacebox1)
        m_with->setText(m_model.Replacebox1);
}

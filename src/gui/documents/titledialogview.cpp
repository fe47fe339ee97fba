// SPDX-License-Identifier: GPL-3.0-or-later
#include "titledialogview.h"

#include "app/dialogs.h"
#include "app/twips.h"

#include "documents/newdocument.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

// Edits the model's title in a single line field. Typing is copied into the model as it happens,
// so ok needs no argument and finds the current text there. Text flows from the model to the field
// just once, during construction.
TitleDialogView::TitleDialogView(TitleDialog& model, QWidget* parent)
    : QDialog(parent), m_model(model), m_title(new QLineEdit(this))
{
    setObjectName("Inputform2");
    setWindowTitle("Title ");
    Dialogs::setDesignLook(this, TitleDialog::Width, TitleDialog::Height, 8.25, true);

    auto* label = new QLabel(model.Label1, this);
    label->setObjectName("Label1");
    label->setGeometry(Twips::rect(60, 210, 7155, 255));
    m_title->setObjectName("TextInputbox");
    m_title->setGeometry(Twips::rect(60, 480, 6555, 315));
    m_title->setMaxLength(std::numeric_limits<int>::max());  // a title of any length
    // Set after the length limit is raised, because the default limit of 32767 characters would
    // cut a longer title. Filling the field from code does not emit textEdited.
    m_title->setText(model.TextInputbox);
    connect(m_title, &QLineEdit::textEdited, this, [this](const QString& t) { m_model.TextInputbox = t; });

    // Both buttons carry the same name and are told apart by their index, 0 and 1.
    QPushButton* ok = Dialogs::button(this, "OKbutton", 0, "&OK", Twips::rect(4500, 990, 975, 375));
    QPushButton* close = Dialogs::button(this, "OKbutton", 1, "&Close", Twips::rect(5640, 990, 975, 375));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { m_model.ok(); });
    connect(close, &QPushButton::clicked, this, [this] { m_model.close(); });
    m_title->setFocus();
}

void TitleDialogView::reject() { m_model.close(); }

// SPDX-License-Identifier: GPL-3.0-or-later
#include "searchdialogview.h"

#include "app/controlname.h"
#include "app/twips.h"
#include "search/searchdialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

// Lays out the Search dialog on top of SearchFormView. The search text is written directly into
// the model, while a click on a start option goes through option1Click(). The base class forwards
// the buttons and, on each change of the model, calls refreshEntries() to show the text and the
// option again.
SearchDialogView::SearchDialogView(SearchDialog& model, QWidget* parent)
    : SearchFormView(model, "Searchform", "Search", SearchDialog::Height, parent), m_model(model),
      m_searchbox(new QLineEdit(this))
{
    auto* label = new QLabel("Find What:", this);
    label->setObjectName("Label1");
    label->setGeometry(Twips::rect(120, 165, 1095, 255));
    m_searchbox->setObjectName(arrayName("searchbox", 0));
    m_searchbox->setGeometry(Twips::rect(1200, 120, 2895, 315));
    label->setBuddy(m_searchbox);

    addButton(0, "&Find Next", Twips::rect(4260, 120, 1155, 375));
    addButton(1, "Close", Twips::rect(4260, 600, 1155, 375));

    auto* frame = new QGroupBox("From", this);
    frame->setObjectName("Frame1");
    frame->setGeometry(Twips::rect(120, 540, 1935, 975));
    // Both radio buttons have the frame as parent, which makes them exclusive: checking one
    // unchecks the other.
    m_top = new QRadioButton("Top", frame);
    m_top->setObjectName(arrayName("Option1", 0));
    m_top->setGeometry(Twips::rect(120, 300, 1695, 255));
    m_insertionPoint = new QRadioButton("Insertion Point", frame);
    m_insertionPoint->setObjectName(arrayName("Option1", 1));
    m_insertionPoint->setGeometry(Twips::rect(120, 630, 1755, 255));

    addMatchCase(Twips::rect(2280, 660, 1575, 255));
    addStatusLine("Comments", Twips::rect(2280, 1140, 1815, 255));

    connect(m_searchbox, &QLineEdit::textEdited, this, [this](const QString& t) { m_model.searchbox0 = t; });
    // clicked is not emitted by setChecked(), so a refresh does not call option1Click() again.
    connect(m_top, &QRadioButton::clicked, this, [this] { m_model.option1Click(SearchDialog::Top); });
    connect(m_insertionPoint, &QRadioButton::clicked, this,
            [this] { m_model.option1Click(SearchDialog::InsertionPoint); });
    // The first refresh happens in here, so the text box and both radio buttons must exist by now.
    followModel();
}

// An Option1 value other than InsertionPoint is shown as Top.
void SearchDialogView::refreshEntries()
{
    if (m_searchbox->text() != m_model.searchbox0)
        m_searchbox->setText(m_model.searchbox0);
    (m_model.Option1 == SearchDialog::InsertionPoint ? m_insertionPoint : m_top)->setChecked(true);
}

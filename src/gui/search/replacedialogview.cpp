#include "replacedialogview.h"

#include "dialogactivation.h"
#include "searchlook.h"

#include "app/controlname.h"
#include "app/dialogs.h"
#include "app/twips.h"
#include "search/replacedialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ReplaceDialogView::ReplaceDialogView(ReplaceDialog& model, QWidget* parent)
    : QDialog(parent), m_model(model), m_find(new QLineEdit(this)), m_with(new QLineEdit(this))
{
    setObjectName("Replaceform");
    setWindowTitle("Text Replace");
    SearchLook::placeTopmost(this, ReplaceDialog::Width, ReplaceDialog::Height, ReplaceDialog::LeftPx,
                             ReplaceDialog::TopPx);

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

    QPushButton* next = Dialogs::button(this, "OKbutton", 0, "&Start/Next", Twips::rect(4260, 120, 1155, 375));
    QPushButton* replace = Dialogs::button(this, "OKbutton", 2, "&Replace", Twips::rect(4260, 570, 1155, 375));
    QPushButton* close = Dialogs::button(this, "OKbutton", 1, "Close", Twips::rect(4260, 1020, 1155, 375));

    m_matchCase = new QCheckBox("Match Case", this);
    m_matchCase->setObjectName("Sensitivecheck");
    m_matchCase->setGeometry(Twips::rect(1620, 1000, 1575, 255));
    m_comments = new QLabel(this);
    m_comments->setObjectName("comments");
    m_comments->setGeometry(Twips::rect(1620, 1380, 2475, 255));
    SearchLook::makeStatusLine(m_comments);

    connect(m_find, &QLineEdit::textEdited, this, [this](const QString& t) { m_model.Replacebox0 = t; });
    connect(m_with, &QLineEdit::textEdited, this, [this](const QString& t) { m_model.Replacebox1 = t; });
    connect(m_matchCase, &QCheckBox::clicked, this, [this](bool on) { m_model.Sensitivecheck = on; });
    connect(next, &QPushButton::clicked, this, [this] { m_model.okButton(0); });
    connect(replace, &QPushButton::clicked, this, [this] { m_model.okButton(2); });
    connect(close, &QPushButton::clicked, this, [this] { m_model.okButton(1); });
    connect(&m_model, &FormModel::changed, this, &ReplaceDialogView::refresh);
    connect(&m_model, &ReplaceDialog::focusRequested, this, [this](const QString& name) {
        if (auto* w = findChild<QWidget*>(name))
            w->setFocus(Qt::OtherFocusReason);
    });
    new DialogActivation(this, [this] { m_model.activate(); });
    refresh();
}

void ReplaceDialogView::refresh()
{
    if (m_find->text() != m_model.Replacebox0)
        m_find->setText(m_model.Replacebox0);
    if (m_with->text() != m_model.Replacebox1)
        m_with->setText(m_model.Replacebox1);
    m_matchCase->setChecked(m_model.Sensitivecheck);
    m_comments->setText(m_model.comments);
}

void ReplaceDialogView::reject()
{
    m_model.close();
}

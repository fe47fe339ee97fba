#include "searchdialogview.h"

#include "dialogactivation.h"
#include "searchlook.h"

#include "app/controlname.h"
#include "app/dialogs.h"
#include "app/twips.h"
#include "search/searchdialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

SearchDialogView::SearchDialogView(SearchDialog& model, QWidget* parent)
    : QDialog(parent), m_model(model), m_searchbox(new QLineEdit(this))
{
    setObjectName("Searchform");
    setWindowTitle("Search");
    SearchLook::placeTopmost(this, SearchDialog::Width, SearchDialog::Height, SearchDialog::LeftPx,
                             SearchDialog::TopPx);

    auto* label = new QLabel("Find What:", this);
    label->setObjectName("Label1");
    label->setGeometry(Twips::rect(120, 165, 1095, 255));
    m_searchbox->setObjectName(arrayName("searchbox", 0));
    m_searchbox->setGeometry(Twips::rect(1200, 120, 2895, 315));
    label->setBuddy(m_searchbox);

    QPushButton* find = Dialogs::button(this, "OKbutton", 0, "&Find Next", Twips::rect(4260, 120, 1155, 375));
    QPushButton* close = Dialogs::button(this, "OKbutton", 1, "Close", Twips::rect(4260, 600, 1155, 375));

    auto* frame = new QGroupBox("From", this);
    frame->setObjectName("Frame1");
    frame->setGeometry(Twips::rect(120, 540, 1935, 975));
    m_top = new QRadioButton("Top", frame);
    m_top->setObjectName(arrayName("Option1", 0));
    m_top->setGeometry(Twips::rect(120, 300, 1695, 255));
    m_insertionPoint = new QRadioButton("Insertion Point", frame);
    m_insertionPoint->setObjectName(arrayName("Option1", 1));
    m_insertionPoint->setGeometry(Twips::rect(120, 630, 1755, 255));

    m_matchCase = new QCheckBox("Match Case", this);
    m_matchCase->setObjectName("Sensitivecheck");
    m_matchCase->setGeometry(Twips::rect(2280, 660, 1575, 255));
    m_comments = new QLabel(this);
    m_comments->setObjectName("Comments");
    m_comments->setGeometry(Twips::rect(2280, 1140, 1815, 255));
    SearchLook::makeStatusLine(m_comments);

    connect(m_searchbox, &QLineEdit::textEdited, this, [this](const QString& t) { m_model.searchbox0 = t; });
    connect(m_top, &QRadioButton::clicked, this, [this] { m_model.option1Click(SearchDialog::Top); });
    connect(m_insertionPoint, &QRadioButton::clicked, this,
            [this] { m_model.option1Click(SearchDialog::InsertionPoint); });
    connect(m_matchCase, &QCheckBox::clicked, this, [this](bool on) { m_model.Sensitivecheck = on; });
    connect(find, &QPushButton::clicked, this, [this] { m_model.okButton(0); });
    connect(close, &QPushButton::clicked, this, [this] { m_model.okButton(1); });
    connect(&m_model, &FormModel::changed, this, &SearchDialogView::refresh);
    connect(&m_model, &SearchDialog::focusRequested, this, [this](const QString& name) {
        if (auto* w = findChild<QWidget*>(name))
            w->setFocus(Qt::OtherFocusReason);
    });
    new DialogActivation(this, [this] { m_model.activate(); });
    refresh();
}

void SearchDialogView::refresh()
{
    if (m_searchbox->text() != m_model.searchbox0)
        m_searchbox->setText(m_model.searchbox0);
    (m_model.Option1 == SearchDialog::InsertionPoint ? m_insertionPoint : m_top)->setChecked(true);
    m_matchCase->setChecked(m_model.Sensitivecheck);
    m_comments->setText(m_model.Comments);
}

void SearchDialogView::reject()
{
    m_model.close();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "searchformview.h"

#include "dialogactivation.h"

#include "app/dialogs.h"
#include "app/twips.h"
#include "search/searchformmodel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

// Provides the common window behaviour of the search dialogs. A derived constructor creates its
// controls with the add functions and then calls followModel(), which connects the model and does
// the first refresh. From then on clicks go to the model, and its changed signal updates the
// derived class's entries first and the shared controls after them.
SearchFormView::SearchFormView(SearchFormModel& model, const QString& formName, const QString& title, int heightTwips,
                               QWidget* parent)
    : QDialog(parent), m_model(model)
{
    setObjectName(formName);
    setWindowTitle(title);
    Dialogs::setDesignLook(this, SearchFormModel::Width, heightTwips, 8.25, true);
    // A fixed dialog border: a title and a close box, no minimize or maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    move(SearchFormModel::LeftPx, SearchFormModel::TopPx);
}

QPushButton* SearchFormView::addButton(int index, const QString& caption, const QRect& twips)
{
    QPushButton* button = Dialogs::button(this, "OKbutton", index, caption, twips);
    connect(button, &QPushButton::clicked, this, [this, index] { m_model.okButton(index); });
    return button;
}

void SearchFormView::addMatchCase(const QRect& twips)
{
    m_matchCase = new QCheckBox("Match Case", this);
    m_matchCase->setObjectName("Sensitivecheck");
    m_matchCase->setGeometry(twips);
    // clicked leaves out changes made by setChecked(), so refresh() does not write to the model.
    connect(m_matchCase, &QCheckBox::clicked, this, [this](bool on) { m_model.Sensitivecheck = on; });
}

void SearchFormView::addStatusLine(const QString& name, const QRect& twips)
{
    m_status = new QLabel(this);
    m_status->setObjectName(name);
    m_status->setGeometry(twips);
    // Keeps a text with angle brackets from being taken for rich text.
    m_status->setTextFormat(Qt::PlainText);
    QPalette pal = m_status->palette();
    pal.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
    m_status->setPalette(pal);
}

void SearchFormView::followModel()
{
    connect(&m_model, &FormModel::changed, this, &SearchFormView::refresh);
    connect(&m_model, &SearchFormModel::focusRequested, this, [this](const QString& name) {
        // The model names a control by its object name, so renaming a widget breaks its focus
        // requests; an unknown name is ignored.
        if (auto* w = findChild<QWidget*>(name))
            w->setFocus(Qt::OtherFocusReason);
    });
    // The dialog becomes its QObject parent and deletes it.
    new DialogActivation(this, [this] { m_model.activate(); });
    refresh();
}

void SearchFormView::refresh()
{
    refreshEntries();
    // Null in a dialog that did not call addMatchCase(); the status line is optional in the same
    // way.
    if (m_matchCase)
        m_matchCase->setChecked(m_model.Sensitivecheck);
    if (m_status)
        m_status->setText(m_model.statusLine());
}

void SearchFormView::reject()
{
    // QDialog::reject() is not called, so Escape and the close box leave the closing to the model.
    m_model.close();
}

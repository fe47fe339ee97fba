// SPDX-License-Identifier: GPL-3.0-or-later
#include "fontformview.h"

#include "app/dialogs.h"
#include "app/twips.h"

#include "markup/fontsizeform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// Builds the font-size dialog and ties its size box and two check boxes to a FontSizeForm. User
// changes are written into the model at once, and the model's changed signal runs refresh(), which
// writes all three values back. Because the connected signals also fire for changes made by code,
// m_refreshing tells the two directions apart.
FontFormView::FontFormView(FontSizeForm& model, QWidget* parent)
    : QDialog(parent), m_model(model), m_sizes(new QComboBox(this)), m_bold(new QCheckBox("Bold", this)),
      m_italic(new QCheckBox("Italic", this))
{
    setObjectName("Fontform");
    setWindowTitle("Font Size");
    Dialogs::setDesignLook(this, FontSizeForm::Width, FontSizeForm::Height, 8.25, true);

    m_sizes->setObjectName("Fontlist");
    m_sizes->setEditable(true);
    // Return in the edit field must not add the typed size to the list, which belongs to the
    // model.
    m_sizes->setInsertPolicy(QComboBox::NoInsert);
    m_sizes->setGeometry(Twips::rect(240, 240, 1215, 315));
    QPalette grey = m_sizes->palette();
    grey.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    m_sizes->setPalette(grey);
    m_bold->setObjectName("Bold_ck");
    m_bold->setGeometry(Twips::rect(1800, 180, 1335, 285));
    m_italic->setObjectName("Italic_ck");
    m_italic->setGeometry(Twips::rect(1800, 540, 1335, 285));

    QPushButton* ok = Dialogs::button(this, "OKButton", 0, "&OK", Twips::rect(240, 1080, 1215, 375));
    QPushButton* close = Dialogs::button(this, "OKButton", 1, "&Close", Twips::rect(1800, 1080, 1215, 375));
    ok->setDefault(true);

    connect(m_sizes, &QComboBox::editTextChanged, this, [this](const QString& t) {
        if (!m_refreshing)
            m_model.FontlistText = t;
    });
    connect(m_bold, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_refreshing)
            m_model.Bold_ck = on;
    });
    connect(m_italic, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_refreshing)
            m_model.Italic_ck = on;
    });
    connect(ok, &QPushButton::clicked, this, [this] { m_model.ok(); });
    connect(close, &QPushButton::clicked, this, [this] { m_model.close(); });
    connect(&m_model, &FormModel::changed, this, &FontFormView::refresh);
    refresh();
}

void FontFormView::refresh()
{
    // Without this flag, clear() below would send an empty text to the model and wipe FontlistText
    // before it is shown.
    m_refreshing = true;
    QStringList items;
    for (int i = 0; i < m_sizes->count(); ++i)
        items << m_sizes->itemText(i);
    // The list is rebuilt only when it differs, since clear() also drops the current index and the
    // edit text.
    if (items != m_model.Fontlist) {
        m_sizes->clear();
        m_sizes->addItems(m_model.Fontlist);
    }
    const int index = int(m_model.Fontlist.indexOf(m_model.FontlistText));
    if (index >= 0)
        m_sizes->setCurrentIndex(index);
    // Comes after the list is filled, because adding items to an empty combo box selects the first
    // one. It also shows a size that is not in the list, where indexOf() gave -1.
    m_sizes->setEditText(m_model.FontlistText);
    m_bold->setChecked(m_model.Bold_ck);
    m_italic->setChecked(m_model.Italic_ck);
    m_refreshing = false;
}

void FontFormView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_sizes->setFocus();
    // The whole size is selected, so typing replaces it.
    if (QLineEdit* edit = m_sizes->lineEdit())
        edit->selectAll();
}

void FontFormView::reject()
{
    m_model.close();
}

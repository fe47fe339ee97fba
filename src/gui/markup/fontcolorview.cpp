// SPDX-License-Identifier: GPL-3.0-or-later
#include "fontcolorview.h"

#include "app/dialogs.h"
#include "app/twips.h"

#include "markup/fontcolorform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Builds the colour dialog's controls and keeps them in step with a FontColorForm. Typing and
// clicks go straight to the model, and its changed signal comes back through refresh(), which
// copies the text and its colour into the box. The palette's original text colour has to be stored
// before the first refresh(), which falls back on it when the model names no colour.
FontColorView::FontColorView(FontColorForm& model, QWidget* parent)
    : QDialog(parent), m_model(model), m_box(new QLineEdit(this))
{
    setObjectName("Fontcolor");
    setWindowTitle("Font Colors");
    Dialogs::setDesignLook(this, FontColorForm::Width, FontColorForm::Height, 8.25, true);

    auto* label1 = new QLabel("Font Color", this);
    label1->setObjectName("Label1");
    label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label1->setGeometry(Twips::rect(120, 255, 1215, 255));
    QPushButton* browse = new QPushButton("Browse", this);
    browse->setObjectName("Colorsel");
    browse->setAutoDefault(false);
    browse->setGeometry(Twips::rect(1440, 195, 1095, 375));

    auto* label6 = new QLabel("Hexadecimal RGBTriplet", this);
    label6->setObjectName("Label6");
    label6->setGeometry(Twips::rect(120, 780, 2415, 255));
    m_box->setObjectName("Colorbox");
    m_box->setGeometry(Twips::rect(120, 1065, 2415, 315));
    QPalette grey = m_box->palette();
    grey.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    m_box->setPalette(grey);
    m_defaultText = grey.color(QPalette::Text);

    QPushButton* ok = Dialogs::button(this, "OKbutton", 0, "&OK", Twips::rect(2760, 195, 975, 375));
    QPushButton* close = Dialogs::button(this, "OKbutton", 1, "&Close", Twips::rect(2760, 690, 975, 375));
    ok->setDefault(true);

    connect(browse, &QPushButton::clicked, this, [this] { m_model.colorsel(); });
    // textEdited is emitted for typing but not for setText(), so refresh() does not echo its own
    // write into the model.
    connect(m_box, &QLineEdit::textEdited, this, [this](const QString& t) { m_model.Colorbox = t; });
    connect(ok, &QPushButton::clicked, this, [this] { m_model.ok(); });
    connect(close, &QPushButton::clicked, this, [this] { m_model.close(); });
    connect(&m_model, &FormModel::changed, this, &FontColorView::refresh);
    refresh();
    m_box->setFocus();
}

void FontColorView::refresh()
{
    // Setting an equal text would still move the cursor to the end, so it is skipped while the
    // user types.
    if (m_box->text() != m_model.Colorbox)
        m_box->setText(m_model.Colorbox);
    QPalette pal = m_box->palette();
    QColor text = m_defaultText;
    if (m_model.ColorboxForeColor) {
        const int c = *m_model.ColorboxForeColor;
        // Red sits in the low byte: 0x0000FF gives QColor(255, 0, 0), and 0xFF0000 gives pure
        // blue.
        text = QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    }
    pal.setColor(QPalette::Text, text);
    m_box->setPalette(pal);
}

void FontColorView::reject()
{
    // Escape and the title bar's close box end up here. QDialog::reject() is not called, so the
    // window does not hide itself and closing is left to the model.
    m_model.close();
}

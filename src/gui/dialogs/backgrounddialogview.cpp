// SPDX-License-Identifier: GPL-3.0-or-later
#include "backgrounddialogview.h"

#include "elementwidgets.h"

#include "app/controlname.h"
#include "app/dialogs.h"
#include "app/twips.h"
#include "dialogs/backgrounddialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace ElementWidgets;

namespace {

// Lays five colour rows and one image row over a BackgroundDialog model, whose colours are ints
// with red in the lowest byte (0x0000FF is pure red). Clicks on the buttons are passed on to the
// model, and its changed signal runs refresh, which copies the model's texts and preview colours
// into the boxes. The boxes must all exist before the first refresh, since it uses them without a
// null check.
QColor toQColor(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

} // namespace

BackgroundDialogView::BackgroundDialogView(BackgroundDialog& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setObjectName("Background");
    setWindowTitle("Background");
    Dialogs::setDesignLook(this, BackgroundDialog::Width, BackgroundDialog::Height);

    const char* const captions[] = {"Background Color",  "Text Color",         "Link Color",
                                    "Active Link Color", "Visited Link Color", "Background Graphics"};
    label(this, "Label7", "Hexadecimal RGBTriplet", Twips::rect(3060, 120, 2400, 255))->setWordWrap(false);
    for (int row = 0; row < 6; ++row) {
        // Rows are 450 twips apart, so their tops run from 420 to 2670.
        const int top = 420 + row * 450;
        // Labels are numbered from 1, while the buttons and boxes of the same rows count from 0.
        QLabel* l = label(this, arrayName("Label", row + 1), captions[row], Twips::rect(30, top + 30, 1980, 255));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setWordWrap(false);
        QPushButton* browse = Dialogs::button(this, "Colorsel", row, "Browse", Twips::rect(2070, top, 900, 345));
        if (row < 5) {
            connect(browse, &QPushButton::clicked, this, [this, row] { m_model.colorsel(row); });
            m_boxes[row] = lineEdit(this, arrayName("Colorbox", row), model.Colorbox[row], Twips::rect(3060, top, 1755, 345));
        } else {
            // The last button is made by the same helper but is no colour button, so it gets its
            // own name and calls browseImage instead of colorsel.
            browse->setObjectName("Command1");
            connect(browse, &QPushButton::clicked, this, [this] { m_model.browseImage(); });
            m_image = lineEdit(this, "backimage", model.backimage, Twips::rect(3060, top, 1755, 345));
        }
    }
    okClose(this, "OKbutton", Twips::rect(5040, 420, 1095, 375), Twips::rect(5040, 900, 1095, 375), [this] { m_model.ok(); },
            [this] { m_model.close(); });
    connect(&model, &FormModel::changed, this, &BackgroundDialogView::refresh);
    refresh();
}

void BackgroundDialogView::refresh()
{
    const QColor grey = toQColor(BackgroundDialog::Grey);
    for (int i = 0; i < 5; ++i) {
        QPalette pal = m_boxes[i]->palette();
        // The five boxes share one background, grey when the model has none, but each has its own
        // text colour, black when unset.
        pal.setColor(QPalette::Base, m_model.boxBackColor ? toQColor(*m_model.boxBackColor) : grey);
        pal.setColor(QPalette::Text, m_model.boxTextColor[i] ? toQColor(*m_model.boxTextColor[i]) : QColor(Qt::black));
        m_boxes[i]->setPalette(pal);
        // setText moves the caret to the end, so it is called only when the texts differ and
        // leaves the caret alone otherwise.
        if (m_boxes[i]->text() != m_model.Colorbox[i])
            m_boxes[i]->setText(m_model.Colorbox[i]);
    }
    QPalette pal = m_image->palette();
    pal.setColor(QPalette::Base, grey);
    m_image->setPalette(pal);
    if (m_image->text() != m_model.backimage)
        m_image->setText(m_model.backimage);
}

// Escape is handed to the model as Close is, instead of hiding the dialog directly.
void BackgroundDialogView::reject() { m_model.close(); }

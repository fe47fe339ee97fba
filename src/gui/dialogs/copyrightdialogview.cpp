// SPDX-License-Identifier: GPL-3.0-or-later
#include "copyrightdialogview.h"

#include "elementwidgets.h"

#include "app/dialogs.h"
#include "app/twips.h"
#include "dialogs/copyrightdialog.h"

#include <QLabel>
#include <QLineEdit>

using namespace ElementWidgets;

// The text box writes each edit into the model's Textinputbox, so the model already holds the
// notice when ok() runs.
CopyrightDialogView::CopyrightDialogView(CopyrightDialog& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setObjectName("C_Form");
    setWindowTitle("Copyright");
    Dialogs::setDesignLook(this, CopyrightDialog::Width, CopyrightDialog::Height);

    label(this, "Label2", model.Label2, Twips::rect(120, 120, 6990, 255))->setWordWrap(false);
    // An empty label serves as the frame. It must be created before the sign and the text box,
    // since later siblings are drawn on top and both lie inside it: the text box ends at 1680 +
    // 5400 = 7080, the frame at 120 + 6990 = 7110.
    QLabel* frame = label(this, "Label3", QString(), Twips::rect(120, 480, 6990, 375));
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    QLabel* sign = label(this, "Label1", model.Label1, Twips::rect(150, 525, 1530, 285));
    sign->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sign->setWordWrap(false);
    QLineEdit* text = lineEdit(this, "Textinputbox", model.Textinputbox, Twips::rect(1680, 510, 5400, 315));
    text->setFrame(false);
    QPalette pal = text->palette();
    pal.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    text->setPalette(pal);
    okClose(this, "OKButton", Twips::rect(4815, 1020, 1095, 375), Twips::rect(6015, 1020, 1095, 375), [this] { m_model.ok(); },
            [this] { m_model.close(); });
    text->setFocus();
}

// Replaces QDialog's own hiding, so Escape takes the same path as the Close button.
void CopyrightDialogView::reject() { m_model.close(); }

// SPDX-License-Identifier: GPL-3.0-or-later
#include "headingdialogview.h"

#include "elementwidgets.h"

#include "app/dialogs.h"
#include "app/twips.h"
#include "dialogs/headingdialog.h"

#include <QPlainTextEdit>

using namespace ElementWidgets;

// Controls are created in reading order, which is also the tab order, as none is set. Each writes
// its field as it changes, so OK has no values to collect.
HeadingDialogView::HeadingDialogView(HeadingDialog& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setObjectName("Inputform1");
    setWindowTitle("Headings");
    Dialogs::setDesignLook(this, HeadingDialog::Width, HeadingDialog::Height);

    label(this, "Label3", "Text", Twips::rect(120, 120, 2000, 255));
    // Enter in this box clicks OK. The button is looked up when the key is pressed, so it may be
    // created further down.
    QPlainTextEdit* text = textBox(this, "Textinputbox", model.Textinputbox, Twips::rect(120, 390, 4815, 1095));
    label(this, "Label1", "Size", Twips::rect(120, 1620, 2000, 255));
    dropDown(this, "List1", HeadingDialog::sizes(), model.List1, Twips::rect(120, 1890, 2295, 315));
    label(this, "Label2", "Alignment", Twips::rect(2640, 1620, 2000, 255));
    dropDown(this, "list2", HeadingDialog::alignments(), model.list2, Twips::rect(2640, 1890, 2295, 315));
    okClose(this, "OKbutton", Twips::rect(2640, 2460, 1095, 375), Twips::rect(3840, 2460, 1095, 375), [this] { m_model.ok(); },
            [this] { m_model.close(); });
    text->setFocus();
}

// Escape and closing the window both arrive here.
void HeadingDialogView::reject() { m_model.close(); }

// SPDX-License-Identifier: GPL-3.0-or-later
#include "linkdialogview.h"

#include "elementwidgets.h"

#include "app/controlname.h"
#include "app/dialogs.h"
#include "app/twips.h"
#include "dialogs/linkdialog.h"

#include <QEvent>
#include <QLineEdit>

using namespace ElementWidgets;

// The boxes are created as they stand on the form, 0, 2, 1, so Tab runs from top to bottom; the
// indexes are those of the model's array and do not follow the layout.
LinkDialogView::LinkDialogView(LinkDialog& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setObjectName("HTextform");
    setWindowTitle("Hypertext Link");
    Dialogs::setDesignLook(this, LinkDialog::Width, LinkDialog::Height);

    label(this, "Label1", model.Label1, Twips::rect(120, 120, 5280, 435));
    // Kept as a member because event() returns to it.
    m_reference = lineEdit(this, arrayName("Textinputbox", 0), model.Textinputbox[0], Twips::rect(120, 600, 5280, 315));
    label(this, "Label3", model.Label3, Twips::rect(120, 1080, 5280, 255));
    lineEdit(this, arrayName("Textinputbox", 2), model.Textinputbox[2], Twips::rect(120, 1350, 5280, 315));
    label(this, "Label2", model.Label2, Twips::rect(120, 1830, 5280, 255));
    lineEdit(this, arrayName("Textinputbox", 1), model.Textinputbox[1], Twips::rect(120, 2100, 5280, 315));
    okClose(this, "OKButton", Twips::rect(3000, 2700, 1095, 375), Twips::rect(4305, 2700, 1095, 375), [this] { m_model.ok(); },
            [this] { m_model.close(); });
}

bool LinkDialogView::event(QEvent* event)
{
    // On every activation the caret goes to the end of the reference.
    if (event->type() == QEvent::WindowActivate) {
        // This also happens when the user comes back from another window, even if a different box
        // had the focus.
        m_reference->setFocus();
        // Passing false moves the caret without selecting, so typing adds to the reference instead
        // of replacing it.
        m_reference->end(false);
    }
    return QDialog::event(event);
}

void LinkDialogView::reject() { m_model.close(); }

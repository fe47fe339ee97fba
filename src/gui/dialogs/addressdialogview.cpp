// SPDX-License-Identifier: GPL-3.0-or-later
#include "addressdialogview.h"

#include "elementwidgets.h"

#include "app/dialogs.h"
#include "app/twips.h"

#include <QEvent>
#include <QLineEdit>

using namespace ElementWidgets;

// Builds a prompt, a text box and two buttons from a Layout measured in twips, and leaves what OK
// and Close do to the caller's callbacks.
AddressDialogView::AddressDialogView(const Layout& layout, QString& text, std::function<void()> ok,
                                     std::function<void()> close, QWidget* parent)
    : QDialog(parent), m_close(std::move(close)), m_caretAtEnd(layout.caretAtEnd)
{
    setObjectName(layout.formName);
    setWindowTitle(layout.caption);
    Dialogs::setDesignLook(this, layout.widthTwips, layout.heightTwips);
    const int inner = layout.widthTwips - 240 - 90;
    label(this, "Label1", layout.prompt, Twips::rect(120, 120, inner, 435));
    m_box = lineEdit(this, layout.boxName, text, Twips::rect(120, 600, inner, 315));
    const int top = 1050;
    // The buttons are set from the right: at a width of 5000, inner is 4670, OK spans 2495 to 3590
    // and Close 3695 to 4790, flush with the box's right edge.
    okClose(this, "OKButton", Twips::rect(inner + 120 - 2295, top, 1095, 375), Twips::rect(inner + 120 - 1095, top, 1095, 375),
            std::move(ok), [this] { m_close(); });
}

bool AddressDialogView::event(QEvent* event)
{
    // Runs at each activation, not just the first, so returning to the dialog puts the focus back
    // in the box.
    if (event->type() == QEvent::WindowActivate) {
        m_box->setFocus();
        if (m_caretAtEnd)
            m_box->end(false);
    }
    return QDialog::event(event);
}

// Escape arrives here too, so it takes the same path as the Close button.
void AddressDialogView::reject() { m_close(); }

// SPDX-License-Identifier: GPL-3.0-or-later
#include "emaildialog.h"

#include "elementtext.h"

#include "app/session.h"
#include "interfaces/shell.h"

// Turns an address into a mailto link that replaces the active document's selection. The command
// builds a new dialog each time, loads the selection into the box and shows it modally, so nothing
// carries over between openings.
EmailDialog::EmailDialog(Session& session) : FormModel(QStringLiteral("Emailform")), m_session(session) {}

void EmailDialog::load() { Textinputbox = ElementText::activeSelText(m_session); }

QString EmailDialog::compose(const QString& address)
{
    // Trimmed once, because the address serves as both link target and visible text.
    const QString a = address.trimmed();
    return QStringLiteral(" <A HREF = mailto:") + a + QLatin1Char('>') + a + QStringLiteral("</A>");
}

void EmailDialog::ok()
{
    // A blank box leaves the selection untouched.
    if (!Textinputbox.trimmed().isEmpty())
        ElementText::insertIntoActive(m_session, compose(Textinputbox));
    m_session.markActiveModified();
    unload();
}

void EmailDialog::close()
{
    m_session.markActiveModified();
    unload();
}

void runEmailCommand(Session& s)
{
    EmailDialog dialog(s);
    dialog.load();
    s.shell().showForm(dialog, FormShow::Modal);
}

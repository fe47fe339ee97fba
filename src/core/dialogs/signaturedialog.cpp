// SPDX-License-Identifier: GPL-3.0-or-later
#include "signaturedialog.h"

#include "dialogsenvironment.h"
#include "elementtext.h"

#include "app/session.h"
#include "app/subsystems.h"
#include "interfaces/shell.h"

using ElementText::crlf;

// Writes an address block with the current date and a mailto link in place of the active
// document's selection. Every command shows a new dialog whose box starts from its initialiser,
// not from the selection.
SignatureDialog::SignatureDialog(Session& session) : FormModel(QStringLiteral("Sig_Form")), m_session(session) {}

QString SignatureDialog::compose(const QString& address, const QDate& today, const QLocale& locale)
{
    const QString a = address.trimmed();
    // Date and locale are passed in, so the same arguments always give the same block.
    return QStringLiteral("<Address>") + crlf + QStringLiteral("Last Updated ") + ElementText::fixedDate(today, locale)
        + QStringLiteral("  <A HREF = mailto:") + a + QLatin1Char('>') + a + QStringLiteral("</A>") + crlf
        + QStringLiteral("</Address>") + crlf;
}

void SignatureDialog::ok()
{
    if (!Textinputbox.trimmed().isEmpty()) {
        // The environment is consulted only once there is an address to write, and supplies the
        // date at the time of OK.
        const DialogsEnvironment& env = m_session.subsystems().dialogsEnvironment();
        ElementText::insertIntoActive(m_session, compose(Textinputbox, env.today(), env.locale()));
    }
    m_session.markActiveModified();
    unload();
}

void SignatureDialog::close()
{
    m_session.markActiveModified();
    unload();
}

void runSignatureCommand(Session& s)
{
    SignatureDialog dialog(s);
    s.shell().showForm(dialog, FormShow::Modal);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "copyrightdialog.h"

#include "elementtext.h"

#include "app/session.h"
#include "interfaces/shell.h"

CopyrightDialog::CopyrightDialog(Session& session) : FormModel(QStringLiteral("C_Form")), m_session(session) {}

void CopyrightDialog::load() { Textinputbox = ElementText::activeSelText(m_session); }

QString CopyrightDialog::compose(const QString& text) { return QStringLiteral("Copyright &copy; ") + text; }

void CopyrightDialog::ok()
{
    // A blank text inserts nothing; the steps after it still run.
    if (!Textinputbox.trimmed().isEmpty())
        ElementText::insertIntoActive(m_session, compose(Textinputbox));
    m_session.markActiveModified();
    unload();
}

void CopyrightDialog::close() { unload(); }

void runCopyrightCommand(Session& s)
{
    CopyrightDialog dialog(s);
    dialog.load();
    s.shell().showForm(dialog, FormShow::Modal);
}

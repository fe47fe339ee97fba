// SPDX-License-Identifier: GPL-3.0-or-later
#include "anchordialog.h"

#include "elementtext.h"

#include "app/session.h"
#include "interfaces/shell.h"
#include "markup/attributetext.h"

// Builds an empty named anchor from the text box and hands it to the active document, in a dialog
// that lives only as long as its command runs.
AnchorDialog::AnchorDialog(Session& session) : FormModel(QStringLiteral("Anchorform")), m_session(session) {}

QString AnchorDialog::compose(const QString& name)
{
    return QStringLiteral(" <A NAME = \"") + AttributeText::text(name.trimmed()) + QStringLiteral("\"></A>");
}

void AnchorDialog::ok()
{
    // A blank name inserts nothing, but the steps after it run all the same.
    if (!Textinputbox.trimmed().isEmpty())
        ElementText::insertIntoActive(m_session, compose(Textinputbox));
    m_session.markActiveModified();
    unload();
}

void AnchorDialog::close() { unload(); }

void runAnchorCommand(Session& s)
{
    AnchorDialog dialog(s);
    s.shell().showForm(dialog, FormShow::Modal);
}

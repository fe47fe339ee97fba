// SPDX-License-Identifier: GPL-3.0-or-later
#include "linkdialog.h"

#include "elementtext.h"

#include "app/session.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"
#include "markup/attributetext.h"

// Builds a hypertext link from a reference, an anchor and a visible text, and puts it in place of
// the active document's selection. The command creates a new dialog each time, loads the selection
// as visible text and shows it modally.
LinkDialog::LinkDialog(Session& session) : FormModel(QStringLiteral("HTextform")), m_session(session) {}

void LinkDialog::load() { Textinputbox[1] = ElementText::activeSelText(m_session); }

QString LinkDialog::compose(const QString& reference, const QString& anchor, const QString& visibleText)
{
    QString name = anchor.trimmed();
    // The anchor is written unquoted when it stands alone: a blank, quote or ">" in it is encoded.
    if (!name.isEmpty())
        name = QLatin1Char('#') + AttributeText::fileLink(name.startsWith(QLatin1Char('#')) ? name.mid(1) : name);
    const QString ref = AttributeText::typedLink(reference.trimmed());
    if (!ref.isEmpty())
        return QStringLiteral("<A HREF=\"") + ref + QLatin1Char(' ') + name + QStringLiteral("\">") + visibleText
            + QStringLiteral("</A>");
    // Reached only when the reference is empty, so the link points inside the same page.
    if (!name.isEmpty())
        return QStringLiteral("<A HREF= ") + name + QStringLiteral("> ") + visibleText + QStringLiteral(" </A>");
    return {};
}

void LinkDialog::ok()
{
    // The dialog stays open here, with the document neither changed nor marked.
    if (Textinputbox[1].trimmed().isEmpty()) {
        m_session.shell().msgBox(QStringLiteral("You must enter the visible text."), Msg::Exclamation,
                                 QStringLiteral("Hypertext"));
        return;
    }
    // The boxes are not in argument order: the anchor is box 2 and the visible text box 1.
    const QString link = compose(Textinputbox[0], Textinputbox[2], Textinputbox[1]);
    // An empty link must not be inserted, since it would delete the selected text.
    if (!link.isEmpty())
        ElementText::insertIntoActive(m_session, link);
    m_session.markActiveModified();
    unload();
}

void LinkDialog::close() { unload(); }

void runLinkCommand(Session& s)
{
    LinkDialog dialog(s);
    dialog.load();
    s.shell().showForm(dialog, FormShow::Modal);
}

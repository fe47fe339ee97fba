// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruledialog.h"

#include "elementtext.h"

#include "app/session.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

// Builds a horizontal rule tag from a thickness, width, alignment and shading choice, and puts it
// in place of the active document's selection. A new dialog is made for every command and needs no
// load step, because the member initialisers already hold the defaults. An invalid width keeps it
// open.
RuleDialog::RuleDialog(Session& session) : FormModel(QStringLiteral("Ruleform")), m_session(session) {}

QStringList RuleDialog::thicknesses()
{
    // The position of an entry sets the rule's size, so reordering this list changes the output.
    return {QStringLiteral("Hairline"),     QStringLiteral("Thin"),  QStringLiteral("Medium "),
            QStringLiteral("Medium Thick"), QStringLiteral("Thick"), QStringLiteral("Very Thick")};
}

QStringList RuleDialog::widths()
{
    return {QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%")};
}

QStringList RuleDialog::alignments()
{
    return {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")};
}

// "%" cannot be typed; percentages come from the list entries, which ok() accepts.
bool RuleDialog::acceptsWidthKey(QChar c) { return ElementText::acceptsNumberKey(c, false); }

QString RuleDialog::compose(int size, const QString& width, const QString& alignment, bool noShade)
{
    QString hr = QStringLiteral("<HR SIZE=") + QString::number(size);
    // The defaults give SIZE=3 WIDTH=100% ALIGN=Center. A blank width drops the attribute, leaving
    // the width to the browser.
    if (!width.trimmed().isEmpty())
        hr += QStringLiteral(" WIDTH=") + width;
    hr += QStringLiteral(" ALIGN=") + alignment;
    if (noShade)
        hr += QStringLiteral(" NOSHADE");
    return hr + QStringLiteral(">") + ElementText::crlf;
}

void RuleDialog::ok()
{
    // The list's entries carry "%", so a percentage passes as well as a plain number.
    if (!widthbox.trimmed().isEmpty() && !ElementText::isNumberEntry(widthbox, true)) {
        m_session.shell().msgBox(QStringLiteral("Width value is not valid"), Msg::OkOnly,
                                 m_session.ApplicationTitle);
        return;
    }
    // Row 2, "Medium ", gives size 3. The clamp keeps the size within 1 to 6 even when no row is
    // selected and the index is -1.
    ElementText::insertIntoActive(m_session, compose(qBound(0, list1, 5) + 1, widthbox, List3, Shadecheck));
    m_session.markActiveModified();
    unload();
}

void RuleDialog::close() { unload(); }

void runRuleCommand(Session& s)
{
    RuleDialog dialog(s);
    s.shell().showForm(dialog, FormShow::Modal);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "chardialog.h"

#include "elementtext.h"

#include "app/session.h"
#include "app/subsystems.h"
#include "interfaces/shell.h"

// Offers special characters in a list and inserts the picked one as a numeric reference. List text
// and codes are produced separately and must keep the same order. The dialog is shown modeless, so
// it belongs to the session's subsystems and outlives the command that opens it.
CharDialog::CharDialog(Session& session) : FormModel(QStringLiteral("Charform")), m_session(session) {}

QStringList CharDialog::entries()
{
    QStringList list{QStringLiteral("  <"), QStringLiteral("  >"), QStringLiteral("  &"), QStringLiteral("  ''")};
    // Codes 161 to 255 are the same characters in the Windows ANSI code page and Latin-1.
    for (int code = 161; code <= 255; ++code)
        list << QStringLiteral("  ") + QChar(code);
    return list;
}

int CharDialog::codeAt(int position)
{
    static const int escapes[] = {60, 62, 38, 34};
    if (position < 0 || position >= EntryCount)
        return 0;
    // Position 4 gives 161 and the last, 98, gives 255.
    return position < 4 ? escapes[position] : position + 157;
}

QString CharDialog::reference(int code) { return QStringLiteral(" &#") + QString::number(code) + QStringLiteral("; "); }

void CharDialog::pick(int position)
{
    const int code = codeAt(position);
    // Outside the list nothing is inserted and the dialog stays.
    if (code == 0)
        return;
    ElementText::insertIntoActive(m_session, reference(code));
    hide();
}

void CharDialog::close()
{
    m_session.markActiveModified();
    unload();
}

void runSpecialCharactersCommand(Session& s)
{
    s.shell().showForm(s.subsystems().charDialog(), FormShow::Modeless);
}

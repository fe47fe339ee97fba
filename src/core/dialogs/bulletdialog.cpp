// SPDX-License-Identifier: GPL-3.0-or-later
#include "bulletdialog.h"

#include "elementtext.h"

#include "app/session.h"
#include "app/subsystems.h"
#include "interfaces/shell.h"

// Puts a coloured bullet image and a line of text into the active document. The command reuses one
// dialog kept by the session's subsystems and refreshes its text from the selection before showing
// it; hiding instead of unloading lets the marked colour carry over to the next use.
BulletDialog::BulletDialog(Session& session) : FormModel(QStringLiteral("Bulletform")), m_session(session) {}

QStringList BulletDialog::colours()
{
    return {QStringLiteral("blue"),   QStringLiteral("red"),    QStringLiteral("green"),
            QStringLiteral("yellow"), QStringLiteral("orange"), QStringLiteral("purple")};
}

// The index is clamped, so 9 gives "purple.gif" and -1 gives "blue.gif".
QString BulletDialog::imageFile(int index) { return colours().value(qBound(0, index, 5)) + QStringLiteral(".gif"); }

void BulletDialog::activate()
{
    Textinputbox = ElementText::activeSelText(m_session);
    emit changed();
}

void BulletDialog::mark(int index)
{
    if (index < 0 || index > 5 || index == marked)
        return;
    marked = index;
    emit changed();
}

QString BulletDialog::compose(int colour, const QString& text)
{
    return QStringLiteral("<IMG SRC = \"") + imageFile(colour) + QStringLiteral("\" ALT = \"-\"> ") + text;
}

void BulletDialog::ok()
{
    ElementText::insertIntoActive(m_session, compose(marked, Textinputbox));
    hide();
}

void BulletDialog::close() { hide(); }

void runBulletCommand(Session& s)
{
    BulletDialog& dialog = s.subsystems().bulletDialog();
    dialog.activate();
    s.shell().showForm(dialog, FormShow::Modal);
}

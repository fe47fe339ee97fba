// SPDX-License-Identifier: GPL-3.0-or-later
#include "headingdialog.h"

#include "elementtext.h"

#include "app/session.h"
#include "interfaces/shell.h"

// Wraps text in a heading tag of a chosen level and alignment and puts it in place of the active
// document's selection. Each command creates a new dialog, fills its box from the selection and
// shows it modally, so the list choices start from their defaults every time. Only an OK with
// non-blank text changes the document or marks it modified.
HeadingDialog::HeadingDialog(Session& session) : FormModel(QStringLiteral("Inputform1")), m_session(session) {}

QStringList HeadingDialog::sizes()
{
    // The order matters: ok() derives the level from the position, not from the digit in the
    // label.
    return {QStringLiteral("1 - Largest"), QStringLiteral("2 - Large"),        QStringLiteral("3 - Medium"),
            QStringLiteral("4 - Medium Small"), QStringLiteral("5 - Small"), QStringLiteral("6 - Smallest")};
}

QStringList HeadingDialog::alignments()
{
    return {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")};
}

void HeadingDialog::load() { Textinputbox = ElementText::activeSelText(m_session); }

QString HeadingDialog::compose(const QString& text, int level, const QString& alignment)
{
    QString body;
    body.reserve(text.size() + 16);
    // The CR itself is kept after the added break, so "a", CR, LF, "b" becomes "a", the break, CR,
    // LF, "b" and the source keeps its lines.
    for (QChar c : text) {
        if (c == QLatin1Char('\r'))
            body += QStringLiteral("<br>");
        body += c;
    }
    const QString n = QString::number(level);
    return QStringLiteral("<H") + n + QStringLiteral(" ALIGN = ") + alignment + QStringLiteral("> ") + body
        + QStringLiteral(" </H") + n + QStringLiteral("> ") + ElementText::crlf;
}

void HeadingDialog::ok()
{
    if (Textinputbox.trimmed().isEmpty()) {
        unload();
        return;
    }
    // Row 1, the default, gives level 2. Clamping first keeps the level within 1 to 6, so an index
    // of -1 gives level 1.
    const int level = qBound(0, List1, 5) + 1;
    const QString align = alignments().value(qBound(0, list2, 2));
    ElementText::insertIntoActive(m_session, compose(Textinputbox, level, align));
    m_session.markActiveModified();
    unload();
}

void HeadingDialog::close() { unload(); }

void runHeadingCommand(Session& s)
{
    HeadingDialog dialog(s);
    dialog.load();
    s.shell().showForm(dialog, FormShow::Modal);
}

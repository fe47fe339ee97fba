// SPDX-License-Identifier: GPL-3.0-or-later
#include "makelist.h"

#include "markuptext.h"

#include "app/selectionrequired.h"
#include "app/session.h"
#include "interfaces/editbuffer.h"
#include "interfaces/shell.h"

QString composeList(const QString& selected, const QString& opening, const QString& closing)
{
    const QString item = QStringLiteral("<LI> ");
    const qsizetype n = selected.size();
    QString out;
    out.reserve(n + n / 4 + opening.size() + closing.size() + 16);
    out += QLatin1Char('<') + opening + QStringLiteral("> ") + MarkupText::CrLf;
    bool anyItem = false;
    qsizetype pos = 0;
    while (pos < n) {
        qsizetype cr = selected.indexOf(QLatin1Char('\r'), pos);
        const qsizetype lineEnd = cr < 0 ? n : cr;
        if (lineEnd > pos) {
            out += item;
            out += QStringView(selected).mid(pos, lineEnd - pos);
            out += MarkupText::CrLf;
            anyItem = true;
        }
        if (cr < 0)
            break;
        // The CR and the LF of its line end go; a CR without LF ends the line on its own,
        // and whatever follows it is kept.
        pos = cr + 1;
        if (pos < n && selected.at(pos) == QLatin1Char('\n'))
            ++pos;
    }
    // The items' last line end gives way to the one before the closing tag.
    if (anyItem)
        out.chop(2);
    out += MarkupText::CrLf + QStringLiteral("</") + closing + QLatin1Char('>');
    return out;
}

void MakeList(Session& session, const QString& opening, const QString& closing)
{
    EditBuffer* text = session.shell().activeChildTextBox();
    if (!text)
        return;
    text->setSelText(composeList(text->selText(), opening, closing));
}

void runListCommand(Session& session, const QString& opening, const QString& closing, bool selectionTest)
{
    if (selectionTest && !SelectionRequired(session))
        return;
    MakeList(session, opening, closing);
}

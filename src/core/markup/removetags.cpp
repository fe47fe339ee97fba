// SPDX-License-Identifier: GPL-3.0-or-later
#include "removetags.h"

#include "app/selectionrequired.h"
#include "app/session.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

// Cuts tags out of a string in one forward scan and applies that to the editor's selection.
// runRemoveTagsCommand fetches the selection, turns away text that contains "<!", passes the rest
// to removeTags under its default limit and writes the result back. removeTags itself knows no
// document and keeps no state.
RemoveTagsResult removeTags(const QString& text, int limit)
{
    RemoveTagsResult r;
    r.text.reserve(text.size());
    qsizetype pos = 0;
    // The text before a removed tag holds no "<", so the next tag is searched behind it.
    while (r.removed < limit) {
        const qsizetype open = text.indexOf(QLatin1Char('<'), pos);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(QLatin1Char('>'), open + 1);
        if (close < 0)
            break;
        // With "a<b>c" the first round appends "a" and moves pos to 4; the tail "c" follows after
        // the loop.
        r.text += QStringView(text).mid(pos, open - pos);
        pos = close + 1;
        ++r.removed;
    }
    r.tooLarge = r.removed == limit;
    r.text += QStringView(text).mid(pos);
    return r;
}

void runRemoveTagsCommand(Session& session)
{
    EditBuffer* box = SelectionRequired(session);
    if (!box)
        return;
    const QString selected = box->selText();
    if (selected.contains(QStringLiteral("<!"))) {
        session.shell().msgBox(QStringLiteral("For system security reasons, Tagloom does not remove tags if the "
                                              "text includs 'comments'."),
                               Msg::OkOnly + Msg::Exclamation, QStringLiteral("Remove Tags"));
        return;
    }
    const RemoveTagsResult r = removeTags(selected);
    // The message does not end the command: the text with its first 999 tags cut still replaces
    // the selection.
    if (r.tooLarge)
        session.shell().msgBox(QStringLiteral("Selected text is too large."), Msg::OkOnly, session.ApplicationTitle);
    box->setSelText(r.text);
    session.markActiveModified();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "searchstate.h"

#include "app/blanks.h"
#include "app/session.h"
#include "app/subsystems.h"
#include "interfaces/editbuffer.h"
#include "interfaces/shell.h"

void FindNextOrReplace(Session& s, int action)
{
    SearchState& state = s.subsystems().search();
    if (trimBlanks(state.SearchText).isEmpty())
        return;
    EditBuffer* box = s.shell().activeChildTextBox();
    if (!box || box->length() == 0)
        return;
    int from = 0;
    int caretWhenMissing = 0;
    if (action == 2) {
        if (box->selText().isEmpty())
            return;
        box->setSelText(state.ReplaceText);
        s.markActiveModified();
        // Directly behind the replacement: nothing after it is passed over, and the
        // replacement itself is not looked at again.
        from = caretWhenMissing = box->selStart();
    } else {
        // Where the search dialog begins too; without a further occurrence the caret
        // moves two characters on.
        from = TextSearch::startBehindCaret(*box);
        caretWhenMissing = box->selStart() + 2;
    }
    if (TextSearch::selectNext(*box, state.SearchText, from, state.replaceform.caseSensitivity()))
        return;
    box->setSelStart(caretWhenMissing);
    state.replaceform.reportNotFound();
}

void runSearchCommand(Session& s)
{
    s.subsystems().search().searchform.show();
}

void runReplaceCommand(Session& s)
{
    s.subsystems().search().replaceform.show();
}

void runFindNextAgain(Session& s)
{
    SearchDialog& dialog = s.subsystems().search().searchform;
    if (!dialog.isLoaded()) {
        runSearchCommand(s);
        return;
    }
    dialog.findNext();
}

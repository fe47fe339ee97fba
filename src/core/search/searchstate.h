// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "replacedialog.h"
#include "searchdialog.h"

#include <QString>

class Session;

// What search and replace keep for the run: the texts of the last button press and the
// two dialogs (session.subsystems().search()).
struct SearchState {
    explicit SearchState(Session& session) : searchform(session), replaceform(session) {}

    QString SearchText;
    QString ReplaceText;
    SearchDialog searchform;
    ReplaceDialog replaceform;
};

// The routine the replace dialog's buttons share: action 0 selects the next occurrence of
// SearchText behind the caret; action 2 replaces the selection with ReplaceText, marks the
// document modified and goes on with the next occurrence directly behind the replacement.
void FindNextOrReplace(Session& session, int action);

// Edit > Search (F7) and Edit > Search and Replace (F8): load the dialog when it is not
// loaded, then show it without modality (which activates it).
void runSearchCommand(Session& session);
void runReplaceCommand(Session& session);
// F3 in the main window: the Search dialog's Find Next once more, from the document; opens the
// dialog as Edit > Search does when it is not loaded.
void runFindNextAgain(Session& session);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "searchdialog.h"

#include "searchstate.h"

#include "app/blanks.h"
#include "app/controlname.h"
#include "app/session.h"
#include "app/subsystems.h"
#include "interfaces/editbuffer.h"

// Runs the Search dialog, which selects one occurrence after another in the active child's text
// box. Activation and the Find Next button both lead to findNext, which copies the field into the
// shared SearchState and searches from the caret. The origin option takes no part in that search;
// choosing the top works by moving the caret there.
SearchDialog::SearchDialog(Session& session) : SearchFormModel(QStringLiteral("Searchform"), session) {}

void SearchDialog::resetEntries()
{
    searchbox0.clear();
    Option1 = Top;
    Comments.clear();
}

void SearchDialog::load()
{
    reset();
    markLoaded();
    if (EditBuffer* box = textBox()) {
        searchbox0 = box->selText();
        box->setSelStart(0);
    }
    emit changed();
}

void SearchDialog::activate()
{
    emit focusRequested(arrayName("searchbox", 0));
    EditBuffer* box = textBox();
    // A caret at 0 or 1 counts as the top; from 2 on the search continues at the insertion point.
    if (box && box->selStart() > 1) {
        Option1 = InsertionPoint;
    } else {
        Option1 = Top;
        if (box)
            box->setSelStart(0);
    }
    emit changed();
    if (!searchbox0.isEmpty())
        findNext();
}

void SearchDialog::option1Click(int index)
{
    Option1 = index == InsertionPoint ? InsertionPoint : Top;
    if (Option1 == Top)
        if (EditBuffer* box = textBox())
            box->setSelStart(0);
    emit changed();
}

void SearchDialog::okButton(int index)
{
    if (index == 1) {
        close();
        return;
    }
    findNext();
}

void SearchDialog::findNext()
{
    // Cleared before the early returns, so an old "Not found" disappears even when nothing is
    // searched.
    Comments.clear();
    emit changed();
    SearchState& state = m_session.subsystems().search();
    state.SearchText = searchbox0;
    if (trimBlanks(state.SearchText).isEmpty())
        return;
    EditBuffer* box = textBox();
    if (!box)
        return;
    if (!TextSearch::selectNext(*box, state.SearchText, TextSearch::startBehindCaret(*box), caseSensitivity()))
        reportNotFound();
}

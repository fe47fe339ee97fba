// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkingcommands.h"

#include "app/session.h"
#include "app/subsystems.h"
#include "checkscheduler.h"
#include "interfaces/documentwindow.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

namespace {

// Joins the checking menu entries to the scheduler. Checking a page only queues the work and opens
// the list, and the result comes later through the scheduler's signal. Moving between problems
// starts no check: it reads the stored result and selects the problem's range in the text box.
void checkPage(Session& s)
{
    DocumentWindow* window = s.openDocument(s.ActiveDocument);
    if (!window)
        return;
    CheckScheduler& checking = s.subsystems().checking();
    if (!checking.enabled()) {
        s.shell().msgBox(QStringLiteral("Checking is turned off (Validate=0 in the Defaults section of the "
                                        "settings file)."),
                         Msg::OkOnly + Msg::Information, s.ApplicationTitle);
        return;
    }
    checking.checkNow(*window);
    // The gui sets this function; without one it is empty, and calling it would throw.
    if (checking.showProblemsList)
        checking.showProblemsList(false);
}

} // namespace

bool goToProblem(Session& s, bool backwards)
{
    DocumentWindow* window = s.openDocument(s.ActiveDocument);
    // There is no entry before the page's first edit or check, and an entry without a result while
    // the first check is still waiting.
    const CheckScheduler::Entry* e = window ? s.subsystems().checking().entry(window) : nullptr;
    if (!e || !e->hasResult || e->result.problems.empty()) {
        s.shell().beep();
        return false;
    }
    EditBuffer& text = window->textbox();
    const int caret = text.selStart();
    const std::vector<Problem>& problems = e->result.problems;
    const Problem* to = nullptr;
    // Both searches take the problems to be in text order. With offsets 5, 20 and 40 and the caret
    // at 20, backwards finds 5 and forwards 40; from 40, forwards wraps to 5. The comparisons are
    // strict so that the problem just selected, which starts at the caret, is not found again.
    if (backwards) {
        for (auto it = problems.rbegin(); it != problems.rend() && !to; ++it)
            if (it->offset < caret)
                to = &*it;
        if (!to)
            to = &problems.back();
    } else {
        for (const Problem& p : problems)
            if (p.offset > caret) {
                to = &p;
                break;
            }
        if (!to)
            to = &problems.front();
    }
    text.setSelStart(to->offset);
    text.setSelLength(to->length);
    window->focusTextbox();
    return true;
}

void registerCheckingCommands(Session& session)
{
    // The handlers keep this pointer, so the session must outlive them.
    Session* s = &session;
    CommandRegistry& r = session.commands();
    r.add("mnuCheckPage", [s] { checkPage(*s); });
    r.add("mnuNextProblem", [s] { goToProblem(*s, false); });
    r.add("mnuPreviousProblem", [s] { goToProblem(*s, true); });
    r.add("mnuProblems", [s] {
        if (CheckScheduler& c = s->subsystems().checking(); c.showProblemsList)
            c.showProblemsList(true);
    });
}

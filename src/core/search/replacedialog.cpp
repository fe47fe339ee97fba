// SPDX-License-Identifier: GPL-3.0-or-later
#include "replacedialog.h"

#include "searchstate.h"

#include "app/blanks.h"
#include "app/controlname.h"
#include "app/session.h"
#include "app/subsystems.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

#include <QLocale>

// Holds the Replace dialog's fields and turns its buttons into edits of the active child's text
// box. okButton stores both texts in the shared SearchState, then either replaces every occurrence
// or hands a single step to FindNextOrReplace, which reads them from there. replaceEvery stands
// apart: it works on plain strings and returns just the span that changed.
ReplaceDialog::ReplaceDialog(Session& session) : SearchFormModel(QStringLiteral("Replaceform"), session) {}

void ReplaceDialog::resetEntries()
{
    Replacebox0.clear();
    Replacebox1.clear();
    comments.clear();
}

void ReplaceDialog::load()
{
    // reset lowers the loaded flag along with clearing the fields, so markLoaded has to come after
    // it.
    reset();
    markLoaded();
    if (EditBuffer* box = textBox())
        Replacebox0 = box->selText();
    emit changed();
}

void ReplaceDialog::activate()
{
    // Only the search field decides: once it holds text, the focus goes to the replacement, filled
    // or not.
    emit focusRequested(arrayName("Replacebox", Replacebox0.isEmpty() ? 0 : 1));
    if (EditBuffer* box = textBox())
        box->setSelStart(0);
}

void ReplaceDialog::okButton(int index)
{
    if (index == Close) {
        close();
        return;
    }
    // Trimming serves this test alone; the texts are stored and used with their blanks.
    if (trimBlanks(Replacebox0).isEmpty() || trimBlanks(Replacebox1).isEmpty()) {
        m_session.shell().msgBox(QStringLiteral("Please specify both 'search' and 'replace' text."), Msg::OkOnly,
                                 m_session.ApplicationTitle);
        return;
    }
    SearchState& state = m_session.subsystems().search();
    state.SearchText = Replacebox0;
    state.ReplaceText = Replacebox1;
    if (index == ReplaceAll)
        replaceAll(state.SearchText, state.ReplaceText);
    else
        FindNextOrReplace(m_session, index);
}

void ReplaceDialog::replaceAll(const QString& find, const QString& with)
{
    EditBuffer* box = textBox();
    if (!box || box->length() == 0)
        return;
    const int count = box->replaceAll(find, with, caseSensitivity());
    if (count == 0) {
        reportNotFound();
        return;
    }
    m_session.markActiveModified();
    comments = QLocale(QLocale::English).toString(count) + QStringLiteral(" replaced.");
    emit changed();
}

ReplaceAllResult replaceEvery(const QString& text, const QString& find, const QString& with, Qt::CaseSensitivity cs)
{
    ReplaceAllResult r;
    // An empty find would match at the same position forever, and the loop below would not end.
    if (find.isEmpty())
        return r;
    qsizetype at = text.indexOf(find, 0, cs);
    if (at < 0)
        return r;
    r.first = int(at);
    qsizetype copied = at;
    while (at >= 0) {
        r.replaced += QStringView(text).mid(copied, at - copied);
        r.replaced += with;
        ++r.count;
        copied = at + find.size();
        at = text.indexOf(find, copied, cs);
    }
    // "xabyabz" with "ab" replaced by "c" gives first 1, end 6, count 2 and replaced "cyc"; the
    // outer "x" and "z" are left out.
    r.end = int(copied);
    return r;
}

#include "searchdialog.h"

#include "searchstate.h"
#include "app/blanks.h"

#include "app/controlname.h"
#include "app/editbuffer.h"
#include "app/session.h"
#include "app/shell.h"

SearchDialog::SearchDialog(Session& session) : FormModel(QStringLiteral("Searchform")), m_session(session) {}

void SearchDialog::reset()
{
    searchbox0.clear();
    Option1 = Top;
    Sensitivecheck = false;
    Comments.clear();
    m_loaded = false;
}

void SearchDialog::load()
{
    reset();
    m_loaded = true;
    if (EditBuffer* box = m_session.shell().activeChildTextBox()) {
        searchbox0 = box->selText();
        box->setSelStart(0);
    }
    emit changed();
}

void SearchDialog::activate()
{
    emit focusRequested(arrayName("searchbox", 0));
    EditBuffer* box = m_session.shell().activeChildTextBox();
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
        if (EditBuffer* box = m_session.shell().activeChildTextBox())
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
    Comments.clear();
    emit changed();
    SearchState& state = m_session.ext<SearchState>();
    state.SearchText = searchbox0;
    if (trimBlanks(state.SearchText).isEmpty())
        return;
    EditBuffer* box = m_session.shell().activeChildTextBox();
    if (!box)
        return;
    // The search skips the character at the caret, so the occurrence just found is not
    // found again; from the very top, with nothing selected, it begins at the first one.
    const int caret = box->selStart();
    const int from = caret == 0 && box->selLength() == 0 ? 0 : caret + 1;
    const int found = box->indexOf(state.SearchText, from, Sensitivecheck ? Qt::CaseSensitive : Qt::CaseInsensitive);
    if (found >= 0) {
        box->setSelStart(found);
        box->setSelLength(int(state.SearchText.size()));
        return;
    }
    m_session.shell().beep();
    Comments = QStringLiteral("Not found");
    emit changed();
}

void SearchDialog::close()
{
    reset();
    unload();
}

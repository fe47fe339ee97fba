#include "replacedialog.h"

#include "searchstate.h"
#include "app/blanks.h"

#include "app/controlname.h"
#include "app/editbuffer.h"
#include "app/messagebox.h"
#include "app/session.h"
#include "app/shell.h"

ReplaceDialog::ReplaceDialog(Session& session) : FormModel(QStringLiteral("Replaceform")), m_session(session) {}

void ReplaceDialog::reset()
{
    Replacebox0.clear();
    Replacebox1.clear();
    Sensitivecheck = false;
    comments.clear();
    m_loaded = false;
}

void ReplaceDialog::load()
{
    reset();
    m_loaded = true;
    if (EditBuffer* box = m_session.shell().activeChildTextBox())
        Replacebox0 = box->selText();
    emit changed();
}

void ReplaceDialog::activate()
{
    emit focusRequested(arrayName("Replacebox", Replacebox0.isEmpty() ? 0 : 1));
    if (EditBuffer* box = m_session.shell().activeChildTextBox())
        box->setSelStart(0);
}

void ReplaceDialog::okButton(int index)
{
    if (index == 1) {
        close();
        return;
    }
    if (trimBlanks(Replacebox0).isEmpty() || trimBlanks(Replacebox1).isEmpty()) {
        m_session.shell().msgBox(QStringLiteral("Please specify both 'search' and 'replace' text."), Msg::OkOnly,
                                 m_session.ApplicationTitle);
        return;
    }
    SearchState& state = m_session.ext<SearchState>();
    state.SearchText = Replacebox0;
    state.ReplaceText = Replacebox1;
    FindNextOrReplace(m_session, index);
}

void ReplaceDialog::close()
{
    reset();
    unload();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "searchformmodel.h"

#include "app/session.h"
#include "interfaces/editbuffer.h"
#include "interfaces/shell.h"

// Gives both dialogs their life cycle and the search steps they share. show loads only while the
// loaded flag is down, and close lowers it through reset, so the next show loads afresh.
// selectNext takes its start from the caller; for a search from the caret that is the value of
// startBehindCaret.
SearchFormModel::SearchFormModel(const QString& formName, Session& session) : FormModel(formName), m_session(session) {}

void SearchFormModel::show()
{
    if (!m_loaded)
        load();
    m_session.shell().showForm(*this, FormShow::Modeless);
}

void SearchFormModel::close()
{
    reset();
    unload();
}

void SearchFormModel::reset()
{
    resetEntries();
    Sensitivecheck = false;
    m_loaded = false;
}

EditBuffer* SearchFormModel::textBox() const
{
    return m_session.shell().activeChildTextBox();
}

void SearchFormModel::reportNotFound()
{
    m_session.shell().beep();
    setStatusLine(QStringLiteral("Not found"));
    emit changed();
}

namespace TextSearch {

int startBehindCaret(const EditBuffer& box)
{
    const int caret = box.selStart();
    // Caret 0 with three characters selected starts at 1, caret 0 with none at 0.
    return caret == 0 && box.selLength() == 0 ? 0 : caret + 1;
}

bool selectNext(EditBuffer& box, const QString& text, int from, Qt::CaseSensitivity cs)
{
    const int found = box.indexOf(text, from, cs);
    // Without a hit the caret and selection stay as they were.
    if (found < 0)
        return false;
    box.setSelStart(found);
    box.setSelLength(int(text.size()));
    return true;
}

} // namespace TextSearch

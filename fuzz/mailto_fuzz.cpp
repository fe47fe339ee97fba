// SPDX-License-Identifier: GPL-3.0-or-later
// The mailto builder's detection of a form around the caret.
#include "fuzzinput.h"
#include "fuzzsession.h"

#include "builders/mailtoform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // Bytes: the type chosen, the caret (as a share of the text), then the page.
    const int type = data[0] % MailtoForm::Types;
    const int caretShare = data[1];
    const QString page = QString::fromUtf8(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    FuzzSession& s = FuzzSession::instance();
    static MailtoForm* form = [&s] {
        auto* m = new MailtoForm(s.session);
        m->load();
        return m;
    }();
    s.text().setText(page);
    s.text().setSelStart(int(page.size() * caretShare / 255));
    s.shell.answer = caretShare % 2 ? Msg::Ok : Msg::Cancel;
    form->selectionClick(type);
    if (!page.contains(QLatin1String("<FORM METHOD=")) && !page.contains(QLatin1String("</FORM>")))
        FUZZ_CHECK(form->NewFormMode && form->SelectionIndex == type);
    return 0;
}

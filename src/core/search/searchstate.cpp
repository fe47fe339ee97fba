#include "searchstate.h"

#include "app/blanks.h"

#include "app/editbuffer.h"
#include "app/session.h"
#include "app/shell.h"

namespace {

// Selects the first occurrence at or after from; false when there is none.
bool selectNext(EditBuffer& box, const QString& text, int from, Qt::CaseSensitivity cs)
{
    const int found = box.indexOf(text, from, cs);
    if (found < 0)
        return false;
    box.setSelStart(found);
    box.setSelLength(int(text.size()));
    return true;
}

} // namespace

void FindNextOrReplace(Session& s, int action)
{
    SearchState& state = s.ext<SearchState>();
    if (trimBlanks(state.SearchText).isEmpty())
        return;
    EditBuffer* box = s.shell().activeChildTextBox();
    if (!box || box->length() == 0)
        return;
    ReplaceDialog& dialog = state.replaceform;
    const Qt::CaseSensitivity cs = dialog.Sensitivecheck ? Qt::CaseSensitive : Qt::CaseInsensitive;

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
        // One character past the caret, as the search dialog does (so the occurrence that
        // is selected is not found again); from the very top with nothing selected, at the
        // first character. Without a further occurrence the caret moves two characters on.
        const int caret = box->selStart();
        from = caret == 0 && box->selLength() == 0 ? 0 : caret + 1;
        caretWhenMissing = caret + 2;
    }
    if (selectNext(*box, state.SearchText, from, cs))
        return;
    box->setSelStart(caretWhenMissing);
    s.shell().beep();
    dialog.comments = QStringLiteral("Not found");
    emit dialog.changed();
}

void runSearchCommand(Session& s)
{
    SearchDialog& dialog = s.ext<SearchState>().searchform;
    if (!dialog.isLoaded())
        dialog.load();
    s.shell().showForm(dialog, FormShow::Modeless);
}

void runReplaceCommand(Session& s)
{
    ReplaceDialog& dialog = s.ext<SearchState>().replaceform;
    if (!dialog.isLoaded())
        dialog.load();
    s.shell().showForm(dialog, FormShow::Modeless);
}

void runFindNextAgain(Session& s)
{
    SearchDialog& dialog = s.ext<SearchState>().searchform;
    if (!dialog.isLoaded()) {
        runSearchCommand(s);
        return;
    }
    dialog.findNext();
}

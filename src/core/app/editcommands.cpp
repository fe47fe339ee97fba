// SPDX-License-Identifier: GPL-3.0-or-later
#include "editcommands.h"

#include "interfaces/editbuffer.h"
#include "interfaces/shell.h"
#include "session.h"

void runEditMenuOpened(Session& s)
{
    ControlStates& c = s.controls();
    EditBuffer* box = s.shell().activeChildTextBox();
    // A child without a text box cannot be asked; Undo is then offered.
    c.setEnabled("mnuUndo", box ? box->canUndo() : true);
    const bool selected = box && !box->selText().isEmpty();
    c.setEnabled("mnuCut", selected);
    c.setEnabled("mnuCopy", selected);
    c.setEnabled("mnuPaste", !s.shell().clipboardText().isEmpty());
    s.hideTooltip();
}

void runUndo(Session& s)
{
    if (EditBuffer* box = s.shell().focusedTextControl())
        box->undo();
}

// With no text control to cut from (no document window, or a window without a text box
// in front) Cut and Copy leave the clipboard alone: nothing the user sees changes.
void runCut(Session& s)
{
    EditBuffer* box = s.shell().focusedTextControl();
    if (!box)
        return;
    s.markActiveModified();
    s.shell().clearClipboard();
    const QString selected = box->selText();
    if (selected.isEmpty())
        return; // nothing to delete: the control keeps its undo step
    s.shell().setClipboardText(selected);
    box->setSelText(QString());
}

void runCopy(Session& s)
{
    EditBuffer* box = s.shell().focusedTextControl();
    if (!box)
        return;
    s.shell().clearClipboard();
    const QString selected = box->selText();
    if (!selected.isEmpty())
        s.shell().setClipboardText(selected);
}

namespace {

// The text with every line end as CR LF, the document text's own: text copied from Linux
// programs ends its lines with a bare LF, which would leave mixed line ends in the page.
QString withCrLfLineEnds(const QString& text)
{
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString out;
    out.reserve(text.size() + text.size() / 16);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            out += QLatin1String("\r\n");
            if (i + 1 < n && text[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            out += QLatin1String("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

void runPaste(Session& s)
{
    EditBuffer* box = s.shell().focusedTextControl();
    if (!box)
        return;
    QString text = s.shell().clipboardText();
    if (box == s.shell().activeChildTextBox())
        text = withCrLfLineEnds(text);
    box->setSelText(text);
}

void runSelectAll(Session& s)
{
    if (EditBuffer* box = s.shell().activeChildTextBox()) {
        box->setSelStart(0);
        box->setSelLength(box->length());
    }
}

void runTextBoxEditKey(Session& s, EditKey key)
{
    switch (key) {
    case EditKey::Undo: runUndo(s); break;
    case EditKey::Cut: runCut(s); break;
    case EditKey::Copy: runCopy(s); break;
    case EditKey::Paste: runPaste(s); break;
    }
}

void registerEditCommands(Session& s)
{
    CommandRegistry& c = s.commands();
    c.add("mnuEdit", [&s] { runEditMenuOpened(s); });
    c.add("mnuUndo", [&s] { runUndo(s); });
    c.add("mnuSelectAll", [&s] { runSelectAll(s); });
    c.add("mnuCut", [&s] { runCut(s); });
    c.add("mnuCopy", [&s] { runCopy(s); });
    c.add("mnuPaste", [&s] { runPaste(s); });
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "repeater.h"

#include "markuptext.h"

#include "app/blanks.h"
#include "app/selectionrequired.h"
#include "app/session.h"
#include "app/subsystems.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

// Splits a sample into an opening and a closing part and puts them around later selections.
// runSetRepeaterCommand trims the selection, has parseRepeaterSample split it and, after a Yes,
// stores both parts in the session's RepeaterState, where runUseRepeaterCommand reads them. Until
// the first Yes both are empty, and the selection is written back unchanged.
RepeaterParse parseRepeaterSample(const QString& s)
{
    RepeaterParse r;
    if (!s.startsWith(QLatin1Char('<')) || !s.endsWith(QLatin1Char('>'))) {
        r.error = QStringLiteral("Text must start with a '<' and end with a '>'");
        return r;
    }
    const qsizetype p = s.indexOf(QStringLiteral("</"));
    if (p < 0) {
        r.error = QStringLiteral("Incorrect format.");
        return r;
    }
    RepeaterSample parts;
    // Nested closings stay together, since the first "</" starts this part and nothing ends it
    // before the sample does.
    parts.closing = s.mid(p);
    // The characters up to and including the "<" of "</", cut back to their last ">".
    const QString head = s.left(p + 1);
    const qsizetype gt = head.lastIndexOf(QLatin1Char('>'));
    // For "<B>text</B>" head is "<B>text<" and its last ">" is at 2, so the opening is "<B>" and
    // "text" goes into neither part.
    parts.opening = gt < 0 ? head : head.left(gt + 1);
    r.sample = parts;
    return r;
}

void runSetRepeaterCommand(Session& session)
{
    EditBuffer* box = SelectionRequired(session);
    if (!box)
        return;
    Shell& shell = session.shell();
    const RepeaterParse r = parseRepeaterSample(trimBlanks(box->selText()));
    if (!r.sample) {
        shell.msgBox(r.error, Msg::OkOnly + Msg::Exclamation, session.ApplicationTitle);
        return;
    }
    const QString& crlf = MarkupText::CrLf;
    const QString prompt =
        QStringLiteral("Repeater Template is:") + crlf + crlf + r.sample->opening + crlf + crlf + r.sample->closing;
    // No and Cancel both keep the parts stored earlier.
    if (shell.msgBox(prompt, Msg::YesNoCancel + Msg::Question, session.ApplicationTitle) != Msg::Yes)
        return;
    RepeaterState& state = session.subsystems().repeater();
    state.RepeaterOpening = r.sample->opening;
    state.RepeaterClosing = r.sample->closing;
}

void runUseRepeaterCommand(Session& session)
{
    EditBuffer* box = session.shell().activeChildTextBox();
    if (!box)
        return;
    const RepeaterState& state = session.subsystems().repeater();
    box->setSelText(state.RepeaterOpening + box->selText() + state.RepeaterClosing);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "onestepcommands.h"

#include "dialogsenvironment.h"
#include "elementtext.h"

#include "app/session.h"
#include "app/subsystems.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

namespace {

// Inserts fixed or computed texts without asking the user for anything. Each command takes the
// text box from the shell's active child, whereas the dialogs reach the active buffer through the
// session. Dates, locale and home page come from the session's dialogs environment, and the
// formatting from the shared text helpers.
void insertIntoActiveChild(Session& s, const QString& text)
{
    if (EditBuffer* box = s.shell().activeChildTextBox())
        box->setSelText(text);
}

} // namespace

namespace OneStep {

void lineBreak(Session& s) { insertIntoActiveChild(s, QStringLiteral("<BR>")); }

void paragraph(Session& s)
{
    // The box is fetched directly because the selection has to be read before it is replaced.
    EditBuffer* box = s.shell().activeChildTextBox();
    if (!box)
        return;
    const QString selected = box->selText();
    // With nothing selected only the opening tag goes in, leaving the caret's place unwrapped.
    box->setSelText(selected.isEmpty() ? QStringLiteral("<P>") : QStringLiteral("<P>") + selected + QStringLiteral(" </P>"));
}

void returnToTop(Session& s)
{
    insertIntoActiveChild(s, QStringLiteral("<A HREF=  #TOP> [Return to Top] </A>") + ElementText::crlf);
}

void fixedDate(Session& s)
{
    const DialogsEnvironment& env = s.subsystems().dialogsEnvironment();
    // The date is asked for at the moment of the command, so a session running past midnight can
    // insert the new day.
    insertIntoActiveChild(s, ElementText::fixedDate(env.today(), env.locale()));
}

void mediumDate(Session& s)
{
    const DialogsEnvironment& env = s.subsystems().dialogsEnvironment();
    insertIntoActiveChild(s, ElementText::mediumDate(env.today(), env.locale()));
}

QString creditLinkText(const QString& homePage)
{
    // The address is written into the quoted attribute exactly as given, with no encoding.
    return QStringLiteral("This page was created with <A HREF= \"") + homePage + QStringLiteral("\">Tagloom</A>");
}

void creditLink(Session& s)
{
    insertIntoActiveChild(s, creditLinkText(s.subsystems().dialogsEnvironment().homePage));
    s.shell().msgBox(QStringLiteral("Thank you for creating a link to our web page!") + ElementText::crlf
                         + QStringLiteral("The folks at Veltrana Inc."),
                     Msg::Exclamation, QStringLiteral("Thank You."));
}

} // namespace OneStep

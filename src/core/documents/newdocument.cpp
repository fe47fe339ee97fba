// SPDX-License-Identifier: GPL-3.0-or-later
#include "newdocument.h"

#include "app/session.h"
#include "interfaces/editbuffer.h"
#include "interfaces/shell.h"

// The title goes in as typed, without escaping. Apart from it the skeleton has 95 characters, a
// number ok() depends on.
QString pageSkeleton(const QString& title)
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("<HTML>") + crlf + QStringLiteral("<HEAD>") + crlf + QStringLiteral("<TITLE>")
        + title + QStringLiteral("</TITLE>") + crlf + QStringLiteral("</HEAD>") + crlf
        + QStringLiteral("<BODY>") + crlf + QStringLiteral("<A NAME = \"TOP\"> </A> ") + crlf + crlf
        + QStringLiteral("</BODY> ") + crlf + QStringLiteral("</HTML>") + crlf;
}

TitleDialog::TitleDialog(Session& session) : FormModel(QStringLiteral("Inputform2")), m_session(session) {}

void TitleDialog::ok()
{
    if (EditBuffer* text = m_session.activeText()) {
        const QString skeleton = pageSkeleton(TextInputbox);
        text->setText(skeleton);
        // Two characters before "</BODY>", which is where the CR LF of the empty line starts: 74
        // for an empty title, with "</BODY>" at 76.
        text->setSelStart(int(skeleton.indexOf(QStringLiteral("</BODY>"))) + 1 - 3);
        // What the author would lose by closing now is only the typed title.
        text->setSavePoint();
        // 95 characters are fixed, so a title of up to 15 leaves the page unmodified and one of 16
        // marks it modified.
        m_session.setModified(m_session.ActiveDocument, skeleton.size() > 110);
    }
    unload();
}

void TitleDialog::close() { unload(); }

void runNewCommand(Session& s)
{
    s.controls().setEnabled("mnuSaveas", true);
    s.controls().setEnabled("mnuPrint", true);
    const int n = s.appendDocument(QStringLiteral("Untitled"));
    // No document was added, so there is nothing to ask a title for.
    if (n < 0)
        return;
    if (DocumentWindow* w = s.Documents(n))
        s.applyEditorFont(*w);
    TitleDialog dialog(s);
    s.shell().showForm(dialog, FormShow::Modal);
    s.ShowDocumentCommands();
}

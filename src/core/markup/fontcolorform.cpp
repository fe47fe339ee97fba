// SPDX-License-Identifier: GPL-3.0-or-later
#include "fontcolorform.h"

#include "app/blanks.h"
#include "app/rgbtriplet.h"
#include "app/session.h"
#include "app/subsystems.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

// Holds the state behind a modeless colour dialog and writes its result into the active document.
// A pick in colorsel() fills the box, ok() wraps the selection in it, and both ways out go through
// close().
FontColorForm::FontColorForm(Session& session) : FormModel(QStringLiteral("Fontcolor")), m_session(session)
{
    reset();
}

void FontColorForm::reset()
{
    Colorbox.clear();
    ColorboxForeColor.reset();
    dialogcontrol = CommonDialog();
}

void FontColorForm::colorsel()
{
    // With this set, Cancel returns a nonzero number, so the test below leaves the box as it was.
    dialogcontrol.CancelError = true;
    dialogcontrol.Flags = 1; // start from the current colour
    if (m_session.shell().runCommonDialog(dialogcontrol, CommonDialog::Action::Color) != 0)
        return;
    const int c = dialogcontrol.Color;
    ColorboxForeColor = c;
    Colorbox = RGBTriplet(c);
    emit changed();
}

QString fontColorElement(const QString& colorbox, const QString& selected)
{
    return QStringLiteral("<FONT COLOR=\"#") + trimBlanks(colorbox) + QStringLiteral("\">") + selected +
           QStringLiteral("</FONT>");
}

void FontColorForm::ok()
{
    EditBuffer* text = m_session.activeText();
    if (!text) {
        // Returns before close(), so the form stays open and keeps its colour.
        m_session.shell().msgBox(QStringLiteral("There is no document to write into."), Msg::OkOnly,
                                 m_session.ApplicationTitle);
        return;
    }
    text->setSelText(fontColorElement(Colorbox, text->selText()));
    m_session.markActiveModified();
    close();
}

void FontColorForm::close()
{
    // unload() only clears the shown flag and signals, so the fields must be emptied here.
    reset();
    unload();
}

void runFontColorCommand(Session& session)
{
    session.shell().showForm(session.subsystems().fontColorForm(), FormShow::Modeless);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "selectionrequired.h"

#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"
#include "session.h"

EditBuffer* SelectionRequired(Session& session)
{
    Shell& shell = session.shell();
    EditBuffer* text = shell.activeChildTextBox();
    // The length says whether anything is selected without copying a large selection.
    if (text && text->selLength() > 0)
        return text;
    shell.msgBox(QString::fromLatin1(SelectTextPrompt), Msg::OkOnly + Msg::Exclamation,
                 QString::fromLatin1(SelectTextTitle));
    return nullptr;
}

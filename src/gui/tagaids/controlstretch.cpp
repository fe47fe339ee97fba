// SPDX-License-Identifier: GPL-3.0-or-later
#include "controlstretch.h"

#include <Qsci/qsciscintillabase.h>

ControlStretch ControlStretch::around(QsciScintillaBase* editor, long position, const TagLimits& limits)
{
    using Sci = QsciScintillaBase;
    const long length = editor->SendScintilla(Sci::SCI_GETLENGTH);
    const auto [from, to] = TagContext::neededStretch(position, length, limits);
    // The range pointer moves the control's gap out of the stretch only: at most the
    // stretch's size of bytes, never the whole text.
    const auto* bytes = reinterpret_cast<const char*>(editor->SendScintilla(Sci::SCI_GETRANGEPOINTER, from, to - from));
    ControlStretch s;
    s.view = TextView{bytes, to - from, from == 0, to == length};
    s.from = long(from);
    return s;
}

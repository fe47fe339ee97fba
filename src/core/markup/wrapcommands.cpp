// SPDX-License-Identifier: GPL-3.0-or-later
#include "wrapcommands.h"

#include "markuptext.h"

#include "app/selectionrequired.h"
#include "interfaces/editbuffer.h"

const std::vector<WrapRow>& wrapRows()
{
    static const std::vector<WrapRow> rows = {
        {"mnuBold", "<B>", "</B>", WrapRow::Inline},
        {"mnuUnderline", "<U>", "</U>", WrapRow::Inline},
        {"mnuItalic", "<I>", "</I>", WrapRow::Inline},
        {"mnuSuperscript", "<SUP>", "</SUP>", WrapRow::Inline},
        {"mnuSubscript", "<SUB>", "</SUB>", WrapRow::Inline},
        {"mnuEmpahsis", "<EM>", "</EM>", WrapRow::Inline},
        {"mnuStrong", "<STRONG>", "</STRONG>", WrapRow::Inline},
        {"mnuBlink", "<BLINK>", "</BLINK>", WrapRow::Inline},
        {"mnuComments", "<!-- ", " -->", WrapRow::Inline},
        // The space before ">" is part of this command's tag (the quick-tag button has none).
        {"mnuCentered", "<CENTER >", "</CENTER>", WrapRow::Inline},
        {"mnuParagraph", "<P>", "</P>", WrapRow::Block},
        {"mnuPreformatted", "<PRE>", "</PRE>", WrapRow::Block},
        {"mnuOffset", "<BLOCKQUOTE>", "</BLOCKQUOTE>", WrapRow::Block},
        {"mnuAddress2", "<ADDRESS>", "</ADDRESS>", WrapRow::Block},
    };
    return rows;
}

void runWrapCommand(Session& session, const WrapRow& row)
{
    EditBuffer* text = SelectionRequired(session);
    if (!text)
        return;
    // Inline joins opening, selection and closing; block puts CR LF after the opening and
    // before the closing. Wrapped in place, without a copy of the selection: wrapping a whole
    // large page stays instant.
    const bool block = row.layout == WrapRow::Block;
    text->wrapSelection(block ? row.opening + MarkupText::CrLf : row.opening,
                        block ? MarkupText::CrLf + row.closing : row.closing);
}

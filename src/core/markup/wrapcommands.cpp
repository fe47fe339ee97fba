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

const WrapRow* wrapRow(const QString& entry)
{
    for (const WrapRow& row : wrapRows())
        if (row.entry == entry)
            return &row;
    return nullptr;
}

QString wrapText(const WrapRow& row, const QString& selected)
{
    const bool block = row.layout == WrapRow::Block;
    QString out;
    out.reserve(row.opening.size() + selected.size() + row.closing.size() + (block ? 4 : 0));
    out += row.opening;
    if (block)
        out += MarkupText::CrLf;
    out += selected;
    if (block)
        out += MarkupText::CrLf;
    out += row.closing;
    return out;
}

void runWrapCommand(Session& session, const WrapRow& row)
{
    EditBuffer* text = SelectionRequired(session);
    if (!text)
        return;
    // The same text as wrapText gives, without a copy of the selection: wrapping a whole
    // large page stays instant.
    const bool block = row.layout == WrapRow::Block;
    text->wrapSelection(block ? row.opening + MarkupText::CrLf : row.opening,
                        block ? MarkupText::CrLf + row.closing : row.closing);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documents/htmllexer.h"

#include <QByteArrayView>
#include <vector>

// One start or end tag as the lexer sees it: comments, SCRIPT and STYLE text, attribute
// values and declarations hold none. Offsets are byte offsets of the text.
struct TagToken {
    qsizetype start = 0;     // its "<"
    qsizetype end = 0;       // just behind its ">"; the end of the scanned text when unfinished
    qsizetype nameStart = 0;
    qsizetype nameEnd = 0;
    bool closing = false;     // "</NAME"
    bool selfClosing = false; // ends with "/>"
    bool complete = false;    // its ">" is there
    qsizetype nameLength() const { return nameEnd - nameStart; }
};

namespace TagScan {

// The tags of bytes [from, to) of `text`, lexed from `state` at `from`, in text order.
// `styles` is scratch room the caller may keep between calls; `endState`, when given,
// receives the lexer's state at `to`.
std::vector<TagToken> tags(const char* text, qsizetype from, qsizetype to, HtmlLexer::State state,
                           std::vector<char>& styles, HtmlLexer::State* endState = nullptr);


} // namespace TagScan

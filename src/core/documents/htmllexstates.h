// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documents/htmllexer.h"

// The HTML lexer as LexStateTracker sees it. A lex may stop behind a line end and go on there
// in the state it returned (HtmlLexer::lex promises as much); blanks are no such place once
// style sheets are lexed, which look past blanks (a "! important").
struct HtmlLexStates {
    using State = HtmlLexer::State;
    static State lex(const char* bytes, qsizetype length, State state, char* styles)
    {
        return HtmlLexer::lex(bytes, length, state, styles);
    }
    static bool canCutAfter(char c) { return c == '\n'; }
};

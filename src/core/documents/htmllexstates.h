#pragma once

#include "documents/htmllexer.h"

// The HTML lexer as LexStateTracker sees it. A lex may stop behind any blank: no construct
// the lexer looks ahead for (a comment's "<!--" or "-->", an end tag's name, an entity)
// holds one, so the next lex goes on where this one stopped.
struct HtmlLexStates {
    using State = HtmlLexer::State;
    static State lex(const char* bytes, qsizetype length, State state, char* styles)
    {
        return HtmlLexer::lex(bytes, length, state, styles);
    }
    static bool canCutAfter(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <cstdint>

// The colouring rules of CSS inside a page (a STYLE element, a style= value), in the shape of
// HtmlLexer: bytes in, one style byte out per byte (HtmlLexer's Css* styles, StyleText for
// blanks and punctuation), a small state carried between pieces. No token reaches past a line
// end except comments and escaped line ends in strings, which the state carries, so pieces
// cut at line ends style as the whole text does. The caller gives only the bytes before the
// element's end tag or the value's closing quote, so nothing here can run past them.
namespace CssLexer {

struct State {
    enum Mode : std::uint8_t { Selector, Property, Value, AtRule, Comment, String };
    Mode mode = Selector;
    Mode resume = Selector;        // where a comment or string goes back to
    char quote = 0;                // in a string: its quote
    std::uint8_t groups = 0;       // open blocks of grouping at-rules (@media) around the rules
    bool groupingRule = false;     // in an at-rule's prelude: whether its block holds rules
    bool declarationsOnly = false; // a style= value: declarations, no selectors or blocks
    bool operator==(const State&) const = default;

    // The state at the start of a style= value.
    static State declarations()
    {
        State s;
        s.mode = s.resume = Property;
        s.declarationsOnly = true;
        return s;
    }
};

// Styles bytes [0, length) starting in `state`; returns the state after the last one.
State lex(const char* bytes, qsizetype length, State state, char* styles);

} // namespace CssLexer

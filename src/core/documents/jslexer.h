// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <cstdint>

// The colouring rules of JavaScript inside a page (a SCRIPT element, an on*= value), in the
// shape of HtmlLexer: bytes in, one style byte out per byte (HtmlLexer's Js* styles,
// ScriptText for blanks), a small state carried between pieces. Block comments, template
// literals and escaped line ends in strings run on through the state; everything else ends at
// its line, so pieces cut at line ends style as the whole text does. A "/" starts a regular
// expression where an operand is expected (after an operator, an opening bracket, a keyword
// such as return, or at the start), and divides after a name, a number or a closing bracket.
// The caller gives only the bytes before the element's end tag or the value's closing quote.
namespace JsLexer {

struct State {
    enum Mode : std::uint8_t { Code, LineComment, BlockComment, SingleQuoted, DoubleQuoted, Template, Regex };
    Mode mode = Code;
    bool operandNext = true;         // a "/" here starts a regular expression
    bool inClass = false;            // in a regular expression: inside [...]
    std::uint8_t templateBraces = 0; // in code inside a template's ${...}: open braces, the first included
    std::uint8_t outerBraces = 0;    // in a template inside a ${...}: the outer one's templateBraces
    bool operator==(const State&) const = default;
};

// Styles bytes [0, length) starting in `state`; returns the state after the last one.
State lex(const char* bytes, qsizetype length, State state, char* styles);

} // namespace JsLexer

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "csslexer.h"
#include "jslexer.h"

#include <QtGlobal>
#include <cstdint>

// The colouring rules of HTML source: one style byte per byte of text. UTF-8 and any
// single-byte encoding lex alike, since only ASCII bytes carry structure; a NUL byte is text.
// The text of STYLE and SCRIPT elements, and style= and on*= values, goes to CssLexer and
// JsLexer; this lexer alone finds where that text ends.
namespace HtmlLexer {

enum Style : char {
    Text,
    Delimiter,      // < > </ /> = and the spaces inside a tag
    TagName,
    AttributeName,
    QuotedValue,
    UnquotedValue,
    Entity,         // &amp; &#169; &#xA9;
    Comment,        // <!-- ... -->
    Declaration,    // <!DOCTYPE ...>, <? ... >
    ScriptText,     // between <SCRIPT ...> and </SCRIPT>: blanks (JsLexer styles the rest)
    StyleText,      // between <STYLE ...> and </STYLE>: blanks and punctuation (CssLexer)
    CssSelector,
    CssAtRule,      // @media, @import
    CssProperty,
    CssValue,
    CssNumber,      // with its unit: 12px, 50%
    CssColour,      // #fff
    CssString,
    CssComment,
    CssImportant,   // !important
    JsKeyword,
    JsIdentifier,
    JsNumber,
    JsString,
    JsTemplate,     // `...${`, `}...`
    JsRegex,
    JsComment,
    JsOperator,
    StyleCount
};
// The edit control's own styles begin at 32.
static_assert(StyleCount <= 32);

// Whether a style belongs to a SCRIPT element's or on*= value's JavaScript, or to a STYLE
// element's or style= value's CSS (in a value, the quotes are QuotedValue).
inline bool isJavaScript(char style) { return style == ScriptText || (style >= JsKeyword && style <= JsOperator); }
inline bool isCss(char style) { return style == StyleText || (style >= CssSelector && style <= CssImportant); }

// Where the lexer stands between two bytes.
struct State {
    enum Mode : std::uint8_t {
        InText, InTagName, InTag, InAttributeName, BeforeValue, InDoubleQuoted, InSingleQuoted, InUnquoted,
        InComment, InDeclaration, InRawText
    };
    enum Raw : std::uint8_t { NoRaw, Script, StyleSheet };
    // In a tag: the kind of the attribute whose value comes next (style=, on*=).
    enum Attribute : std::uint8_t { PlainAttribute, StyleAttribute, EventAttribute };
    Mode mode = InText;
    Raw raw = NoRaw;    // in a tag: the raw text its > opens; in raw text: which one
    bool closing = false; // in a tag: an end tag (its > opens no raw text)
    Attribute attribute = PlainAttribute;
    CssLexer::State css; // in a STYLE element or a style= value
    JsLexer::State js;   // in a SCRIPT element or an on*= value
    bool operator==(const State&) const = default;
};

// Styles bytes [0, length) starting in `state`, writes one style per byte and returns the
// state after the last one. Looks no further than `length`: a caller that cuts the text at
// line ends gets the same styles as for the whole text at once.
State lex(const char* bytes, qsizetype length, State state, char* styles);

// The window holds the bytes just before a point. Returns the offset in the window from
// which lexing in the initial state styles the point as the whole text would, as far as
// the window shows: just behind the last "-->", "</SCRIPT" or "</STYLE" whose opening lies
// before the window, else the first '<' that begins markup, else the end of the window.
qsizetype restartPoint(const char* window, qsizetype length);

} // namespace HtmlLexer

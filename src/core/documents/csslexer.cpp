// SPDX-License-Identifier: GPL-3.0-or-later
#include "csslexer.h"

#include "htmllexer.h"
#include "markupchars.h"

#include <cstring>

namespace CssLexer {

namespace {

using MarkupChars::isDigit;
using MarkupChars::isHex;
using MarkupChars::isLetter;
// Names may hold any byte of a UTF-8 or single-byte letter.
bool isNameChar(char c)
{
    return isLetter(c) || isDigit(c) || c == '-' || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

// Only the input is lowered, so word has to be given in lower case. The length is compared first,
// which also keeps the loop inside p's n bytes.
bool equalsLower(const char* p, qsizetype n, const char* word)
{
    const qsizetype w = qsizetype(std::strlen(word));
    if (n != w)
        return false;
    for (qsizetype i = 0; i < w; ++i)
        if (lower(p[i]) != word[i])
            return false;
    return true;
}

// At-rules whose block holds rules rather than declarations.
bool holdsRules(const char* name, qsizetype n)
{
    // A name not in this list, such as font-face, gets a block of declarations.
    for (const char* w : {"media", "supports", "document", "-moz-document", "layer", "container", "scope"})
        if (equalsLower(name, n, w))
            return true;
    return false;
}

qsizetype nameEnd(const char* p, qsizetype i, qsizetype n)
{
    while (i < n && isNameChar(p[i]))
        ++i;
    return i;
}

// The length of a number with its unit at p, or 0: 12px, -1.5em, .5, 50%, 1e3.
qsizetype numberLength(const char* p, qsizetype n)
{
    qsizetype i = 0;
    if (i < n && (p[i] == '+' || p[i] == '-'))
        ++i;
    // Remembers where the digits should begin, after any sign, so the test below can tell a sign
    // alone from a number.
    const qsizetype digits = i;
    while (i < n && isDigit(p[i]))
        ++i;
    // The dot belongs to the number only with a digit behind it: ".5" is taken whole, "1." only as
    // "1".
    if (i + 1 < n && p[i] == '.' && isDigit(p[i + 1])) {
        ++i;
        while (i < n && isDigit(p[i]))
            ++i;
    }
    // A lone sign, or the "-" that begins "-webkit-box", yields 0, and the caller goes on to try a
    // name.
    if (i == digits || (i == digits + 1 && p[digits] == '.'))
        return 0;
    // "1e3" is taken as an exponent, but in "2em" no digit follows the "e", so the unit loop below
    // takes both letters.
    if (i + 1 < n && (p[i] == 'e' || p[i] == 'E') && isDigit(p[i + 1])) {
        i += 2;
        while (i < n && isDigit(p[i]))
            ++i;
    }
    if (i < n && p[i] == '%')
        return i + 1;
    while (i < n && isLetter(p[i]))
        ++i;
    return i;
}

// The length of "!important" at p, blanks allowed after the "!" on the same line, or 0.
qsizetype importantLength(const char* p, qsizetype n)
{
    // Starts behind the "!", which the caller has already seen at p[0].
    qsizetype i = 1;
    while (i < n && (p[i] == ' ' || p[i] == '\t'))
        ++i;
    // Checking for nine bytes first keeps the comparison inside the piece; the byte after them
    // must not continue the name, so "!importantly" gives 0.
    if (n - i >= 9 && equalsLower(p + i, 9, "important") && (n - i == 9 || !isNameChar(p[i + 9])))
        return i + 9;
    return 0;
}

// The length of an unquoted url(...) argument at p, up to its ")" or its line's end (a data
// URL holds ";" and ","), or 0 when it is quoted or empty.
qsizetype unquotedUrlLength(const char* p, qsizetype n)
{
    qsizetype i = 0;
    while (i < n && (p[i] == ' ' || p[i] == '\t'))
        ++i;
    // A quoted argument is left to the string mode, which knows about escapes.
    if (i >= n || p[i] == '"' || p[i] == '\'' || p[i] == ')')
        return 0;
    while (i < n && p[i] != ')' && p[i] != '\n' && p[i] != '\r')
        ++i;
    return i;
}

} // namespace

// A state machine over single bytes: an open comment or string is dealt with first, then the start
// of a new one, then whatever the mode allows. In "a{b:c}" the mode goes from Selector to Property
// at "{", to Value at ":" and back to Selector at "}". The state is passed by value, changed and
// returned, so the caller hands the result to the call for the next piece.
State lex(const char* p, qsizetype n, State s, char* out)
{
    using namespace HtmlLexer;
    qsizetype i = 0;
    // Styles count bytes and moves i past them, so any length measured from i has to be worked out
    // before the call.
    auto put = [&](qsizetype count, Style style) {
        std::memset(out + i, style, size_t(count));
        i += count;
    };
    // The mode on entry tells which block the brace ends: Selector means a grouping block,
    // anything else a block of declarations. In "@media x{a{b:c}}" the first "}" leaves groups at
    // 1 and returns to Selector, and the second brings it to 0. A style= value has no blocks, so
    // its state stays as it is.
    auto closeBlock = [&] {
        if (s.declarationsOnly)
            return;
        if (s.mode == State::Selector && s.groups > 0)
            --s.groups;
        s.mode = State::Selector;
    };
    while (i < n) {
        const char c = p[i];
        if (s.mode == State::Comment) {
            qsizetype j = i;
            // The search stops at the last byte, where no pair fits any more, so the test below
            // separates an end that was found from a comment that goes on in the next piece.
            while (j + 1 < n && !(p[j] == '*' && p[j + 1] == '/'))
                ++j;
            if (j + 1 < n) {
                put(j + 2 - i, CssComment);
                s.mode = s.resume;
            } else {
                put(n - i, CssComment);
            }
            continue;
        }
        if (s.mode == State::String) {
            qsizetype j = i;
            while (j < n && p[j] != s.quote && p[j] != '\n' && p[j] != '\r')
                j += p[j] == '\\' && j + 1 < n ? 2 : 1;
            if (j >= n) { // cut, or a backslash before the cut: the string goes on
                put(n - i, CssString);
            } else if (p[j] == s.quote) {
                put(j + 1 - i, CssString);
                s.mode = s.resume;
            } else { // a line end closes an unclosed string
                put(j - i, CssString);
                s.mode = s.resume;
            }
            continue;
        }
        if (c == '/' && i + 1 < n && p[i + 1] == '*') {
            // One resume slot is enough: comments and strings are handled above, so neither can
            // start inside the other.
            s.resume = s.mode;
            s.mode = State::Comment;
            put(2, CssComment);
            continue;
        }
        if (c == '"' || c == '\'') {
            s.resume = s.mode;
            s.mode = State::String;
            s.quote = c;
            put(1, CssString);
            continue;
        }
        switch (s.mode) {
        case State::Selector:
            if (c == '{') {
                put(1, StyleText);
                s.mode = State::Property;
            } else if (c == '}') {
                put(1, StyleText);
                closeBlock();
            } else if (c == '@') {
                const qsizetype end = nameEnd(p, i + 1, n);
                // Decided while the name is at hand, because the "{" that needs the answer comes
                // later, perhaps in another piece.
                s.groupingRule = holdsRules(p + i + 1, end - i - 1);
                put(end - i, CssAtRule);
                s.mode = State::AtRule;
            } else if (isNameChar(c) || c == '.' || c == '#' || c == ':' || c == '*' || c == '[' || c == ']' ||
                       c == '=' || c == '(' || c == ')') {
                qsizetype j = i + 1;
                // Takes the same characters as the test above, so "a:hover" or "#id.name" is
                // styled in one run.
                while (j < n && (isNameChar(p[j]) || p[j] == '.' || p[j] == '#' || p[j] == ':' || p[j] == '*' ||
                                 p[j] == '[' || p[j] == ']' || p[j] == '=' || p[j] == '(' || p[j] == ')'))
                    ++j;
                put(j - i, CssSelector);
            } else {
                put(1, StyleText);
            }
            break;
        case State::Property:
            if (isNameChar(c)) {
                put(nameEnd(p, i, n) - i, CssProperty);
            } else if (c == ':') {
                put(1, StyleText);
                s.mode = State::Value;
            } else if (c == '}') {
                put(1, StyleText);
                closeBlock();
            } else {
                put(1, StyleText);
            }
            break;
        case State::Value:
        case State::AtRule: {
            // Numbers are tried before names because digits and "-" are name characters too;
            // "12px" would otherwise be styled as a word.
            const qsizetype number = (isDigit(c) || c == '.' || c == '+' || c == '-') ? numberLength(p + i, n - i) : 0;
            if (number > 0) {
                put(number, CssNumber);
            } else if (c == '#' && i + 1 < n && isHex(p[i + 1]) && s.mode == State::Value) {
                // The first character had to be a hex digit, but the run takes every name
                // character, so a malformed colour keeps one style to its end.
                qsizetype j = i + 1;
                while (j < n && isNameChar(p[j]))
                    ++j;
                put(j - i, CssColour);
            } else if (c == '!' && s.mode == State::Value && importantLength(p + i, n - i) > 0) {
                put(importantLength(p + i, n - i), CssImportant);
            } else if (isNameChar(c)) {
                const qsizetype end = nameEnd(p, i, n);
                // Measured before put moves i. Taking the argument whole keeps a ";" inside
                // url(...) from ending the value.
                const qsizetype url = end < n && p[end] == '(' && equalsLower(p + i, end - i, "url")
                                          ? unquotedUrlLength(p + end + 1, n - end - 1)
                                          : 0;
                put(end - i, CssValue);
                if (url > 0) {
                    put(1, StyleText);
                    put(url, CssString);
                }
            } else if (c == ';') {
                put(1, StyleText);
                // In an at-rule this is the end of one without a block, such as @import, and
                // selectors follow.
                s.mode = s.mode == State::Value ? State::Property : State::Selector;
            } else if (c == '{') {
                put(1, StyleText);
                if (s.mode == State::AtRule && s.groupingRule) {
                    // groups has 8 bits: it stays at 255 rather than wrapping to 0.
                    if (s.groups < 255)
                        ++s.groups;
                    s.mode = State::Selector;
                } else {
                    s.mode = State::Property;
                }
                // The flag describes the prelude that has just ended and must not reach the next
                // block.
                s.groupingRule = false;
            } else if (c == '}') {
                put(1, StyleText);
                s.mode = State::Property; // leaves the declaration; closeBlock ends the block
                // For a style= value closeBlock changes nothing, so after a stray "}" the mode
                // remains the Property set above.
                closeBlock();
            } else {
                put(1, StyleText);
            }
            break;
        }
        // Both modes are dealt with before the switch, so these cases are not reached.
        case State::Comment:
        case State::String:
            break;
        }
    }
    return s;
}

} // namespace CssLexer

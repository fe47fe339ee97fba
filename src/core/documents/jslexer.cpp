// SPDX-License-Identifier: GPL-3.0-or-later
#include "jslexer.h"

#include "htmllexer.h"
#include "markupchars.h"

#include <cstring>
#include <initializer_list>

namespace JsLexer {

namespace {

using MarkupChars::isDigit;
using MarkupChars::isLetter;
// Names may hold any byte of a UTF-8 or single-byte letter.
bool isNameStart(char c)
{
    // The cast matters where char is signed: a byte such as 0xC3 would be negative there and fail
    // the comparison, splitting a name at its first accented letter.
    return isLetter(c) || c == '_' || c == '$' || static_cast<unsigned char>(c) >= 0x80;
}
bool isNameChar(char c)
{
    return isNameStart(c) || isDigit(c);
}
bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// Whether the word is one of the list, looked up by its length and first letter (a name's
// check is on the path of every identifier).
bool inList(const char* p, qsizetype n, std::initializer_list<const char*> words)
{
    // Reads p[0] before it compares lengths, so the word must hold at least one byte. Both callers
    // see to that: isKeyword turns away lengths under 2, and takesOperand is asked only about
    // words isKeyword accepted.
    for (const char* w : words)
        if (w[0] == p[0] && qsizetype(std::strlen(w)) == n && std::memcmp(p, w, size_t(n)) == 0)
            return true;
    return false;
}

bool isKeyword(const char* p, qsizetype n)
{
    // Turns most names away before a list is searched. The bounds follow from the lists below:
    // lengths 2 to 10, first letters up to the y of "yield". A longer word, or one starting
    // outside a to y, needs them widened as well.
    if (n < 2 || n > 10 || p[0] < 'a' || p[0] > 'y')
        return false;
    switch (n) {
    case 2:
        return inList(p, n, {"do", "if", "in", "of"});
    case 3:
        return inList(p, n, {"for", "let", "new", "try", "var"});
    case 4:
        return inList(p, n, {"case", "else", "null", "this", "true", "void", "with"});
    case 5:
        return inList(
            p, n, {"await", "break", "catch", "class", "const", "false", "super", "throw", "while", "yield", "async"});
    case 6:
        return inList(p, n, {"delete", "export", "import", "return", "static", "switch", "typeof"});
    case 7:
        return inList(p, n, {"default", "extends", "finally"});
    case 8:
        return inList(p, n, {"continue", "debugger", "function"});
    case 9:
        return inList(p, n, {"undefined"});
    case 10:
        return inList(p, n, {"instanceof"});
    }
    return false;
}

// Keywords after which an operand follows (so a "/" starts a regular expression).
bool takesOperand(const char* p, qsizetype n)
{
    // lex asks isKeyword first, so a word added here has no effect unless it is listed there too.
    // Words that are values themselves, such as "this" and "null", stay out: a "/" after them
    // divides.
    return inList(p, n,
                  {"return", "typeof", "instanceof", "in", "of", "new", "delete", "void", "throw", "case", "do", "else",
                   "yield", "await"});
}

// The length of a number at p: 12, 1.5e-3, .5, 0x1F, 0b101, 1_000, 10n.
qsizetype numberLength(const char* p, qsizetype n)
{
    qsizetype i = 0;
    // After a prefix all letters, digits and underscores are taken, which covers hex digits and a
    // closing n without checking them against the base.
    if (n >= 2 && p[0] == '0' &&
        (p[1] == 'x' || p[1] == 'X' || p[1] == 'b' || p[1] == 'B' || p[1] == 'o' || p[1] == 'O')) {
        i = 2;
        while (i < n && (isDigit(p[i]) || isLetter(p[i]) || p[i] == '_'))
            ++i;
        return i;
    }
    while (i < n && (isDigit(p[i]) || p[i] == '_'))
        ++i;
    if (i < n && p[i] == '.') {
        ++i;
        while (i < n && (isDigit(p[i]) || p[i] == '_'))
            ++i;
    }
    // The e belongs to the number only if a digit follows, directly or after a sign: "1.5e-3"
    // gives 6, while "2em" gives 1 and leaves "em" to be read as a name.
    if (i + 1 < n && (p[i] == 'e' || p[i] == 'E') &&
        (isDigit(p[i + 1]) || ((p[i + 1] == '+' || p[i + 1] == '-') && i + 2 < n && isDigit(p[i + 2])))) {
        i += 2;
        while (i < n && isDigit(p[i]))
            ++i;
    }
    if (i < n && p[i] == 'n')
        ++i;
    return i;
}

} // namespace

// Each pass of the loop styles one token, or the rest of the piece, in the current mode. A pass
// may style nothing, but then it switches to Code, which takes at least one byte, so the loop
// always ends. The state is a copy: whatever is still open at the end of the piece goes back to
// the caller and opens the next one.
State lex(const char* p, qsizetype n, State s, char* out)
{
    using namespace HtmlLexer;
    qsizetype i = 0;
    auto put = [&](qsizetype count, Style style) {
        std::memset(out + i, style, size_t(count));
        i += count;
    };
    while (i < n) {
        const char c = p[i];
        switch (s.mode) {
        case State::LineComment: {
            qsizetype j = i;
            while (j < n && !isLineEnd(p[j]))
                ++j;
            // The line end itself is left to Code, which styles it as a blank. operandNext is not
            // touched by comments or blanks, so what stood before them still decides what a later
            // "/" means.
            put(j - i, JsComment);
            if (j < n)
                s.mode = State::Code;
            break;
        }
        case State::BlockComment: {
            qsizetype j = i;
            // Both bytes of the end mark must lie in the same piece to be seen, one reason for
            // cutting pieces at line ends.
            while (j + 1 < n && !(p[j] == '*' && p[j + 1] == '/'))
                ++j;
            if (j + 1 < n) {
                put(j + 2 - i, JsComment);
                s.mode = State::Code;
            } else {
                put(n - i, JsComment);
            }
            break;
        }
        case State::SingleQuoted:
        case State::DoubleQuoted: {
            const char quote = s.mode == State::SingleQuoted ? '\'' : '"';
            qsizetype j = i;
            // A backslash takes the next byte along, so an escaped quote does not close the
            // string. An escaped CR LF counts as one line end and takes three bytes; with two, the
            // LF left over would end the string. The bounds checks keep j from passing n.
            while (j < n && p[j] != quote && !isLineEnd(p[j]))
                j += p[j] == '\\' && j + 1 < n ? (p[j + 1] == '\r' && j + 2 < n && p[j + 2] == '\n' ? 3 : 2) : 1;
            if (j >= n) {
                put(n - i, JsString); // cut, or an escaped line end: the string goes on
            } else if (p[j] == quote) {
                put(j + 1 - i, JsString);
                s.mode = State::Code;
                s.operandNext = false;
            } else { // an unclosed string ends at its line
                put(j - i, JsString);
                s.mode = State::Code;
                s.operandNext = false;
            }
            break;
        }
        case State::Template: {
            qsizetype j = i;
            while (j < n && p[j] != '`' && !(p[j] == '$' && j + 1 < n && p[j + 1] == '{'))
                j += p[j] == '\\' && j + 1 < n ? 2 : 1;
            if (j >= n) {
                put(n - i, JsTemplate);
            } else if (p[j] == '`') {
                put(j + 1 - i, JsTemplate);
                s.mode = State::Code;
                s.operandNext = false;
                // For `a${`b`}c` the inner template starts with outerBraces 1. Its closing
                // backtick puts that 1 back into templateBraces, so the "}" after it returns to
                // the outer template.
                s.templateBraces = s.outerBraces; // back in the ${...} around it, if any
                s.outerBraces = 0;
            } else {
                put(j + 2 - i, JsTemplate);
                s.mode = State::Code;
                // The count includes this first brace. In `${ {a: 1}.a }` the object raises it to
                // 2 and its "}" lowers it to 1, so the last "}" is the one that ends the
                // expression.
                s.templateBraces = 1;
                s.operandNext = true;
            }
            break;
        }
        case State::Regex: {
            qsizetype j = i;
            // Inside [...] a slash is an ordinary character: /[/]x/ ends at its third slash. A
            // line end stops an expression that was never closed, so a misjudged division spoils
            // no more than its own line.
            while (j < n && !isLineEnd(p[j]) && (s.inClass || p[j] != '/')) {
                if (p[j] == '\\' && j + 1 < n && !isLineEnd(p[j + 1])) {
                    j += 2;
                    continue;
                }
                if (p[j] == '[')
                    s.inClass = true;
                else if (p[j] == ']')
                    s.inClass = false;
                ++j;
            }
            if (j < n && p[j] == '/') {
                ++j;
                while (j < n && isLetter(p[j])) // flags
                    ++j;
            }
            put(j - i, JsRegex);
            if (j < n) {
                s.mode = State::Code;
                s.inClass = false;
                s.operandNext = false;
            }
            break;
        }
        case State::Code:
            if (c == ' ' || c == '\t' || isLineEnd(c) || c == '\f' || c == '\v') {
                qsizetype j = i + 1;
                while (j < n && (p[j] == ' ' || p[j] == '\t' || isLineEnd(p[j])))
                    ++j;
                put(j - i, ScriptText);
            } else if (c == '/' && i + 1 < n && p[i + 1] == '/') {
                // Both comment forms are tested before the regular expression, since "//" is a
                // comment even where an operand is expected.
                s.mode = State::LineComment;
                put(2, JsComment);
            } else if (c == '/' && i + 1 < n && p[i + 1] == '*') {
                s.mode = State::BlockComment;
                put(2, JsComment);
            } else if (c == '/' && s.operandNext) {
                // A slash where no operand is expected falls through to the operator branch below.
                s.mode = State::Regex;
                s.inClass = false;
                put(1, JsRegex);
            } else if (c == '\'' || c == '"') {
                s.mode = c == '\'' ? State::SingleQuoted : State::DoubleQuoted;
                put(1, JsString);
            } else if (c == '`') {
                s.mode = State::Template;
                // One template inside another's ${...} comes back to it; deeper ones do not.
                s.outerBraces = s.outerBraces == 0 ? s.templateBraces : 0;
                s.templateBraces = 0;
                put(1, JsTemplate);
            } else if (isDigit(c) || (c == '.' && i + 1 < n && isDigit(p[i + 1]))) {
                // The test above guarantees a digit, or a point with a digit behind it, so the
                // length is at least 1 and the loop moves on.
                qsizetype len = numberLength(p + i, n - i);
                put(len, JsNumber);
                s.operandNext = false;
            } else if (isNameStart(c)) {
                qsizetype j = i + 1;
                while (j < n && isNameChar(p[j]))
                    ++j;
                const bool keyword = isKeyword(p + i, j - i);
                // A plain name ends an operand, so the flag goes to false: "x / 2" divides,
                // "return /x/" starts a regular expression.
                s.operandNext = keyword && takesOperand(p + i, j - i);
                put(j - i, keyword ? JsKeyword : JsIdentifier);
            } else if (c == '}' && s.templateBraces == 1) {
                // The end of a template's ${...}: the template goes on.
                put(1, JsTemplate);
                // outerBraces stays as it is: the template may itself stand inside another one's
                // expression and still has to return there.
                s.templateBraces = 0;
                s.mode = State::Template;
            } else if ((c == '+' || c == '-') && i + 1 < n && p[i + 1] == c) {
                // ++ and -- leave what comes next as it was: "a++ / 2" divides, "x = ++a" too.
                put(2, JsOperator);
            } else {
                // Braces are counted only inside a template's expression. The count stops at 255
                // because one more would wrap the 8-bit field to 0, which means no expression at
                // all.
                if (s.templateBraces > 0 && c == '{' && s.templateBraces < 255)
                    ++s.templateBraces;
                else if (s.templateBraces > 1 && c == '}')
                    --s.templateBraces;
                // A closing bracket ends an operand, so "(a + b) / 2" divides; after other
                // operators, a dividing slash included, an operand is expected.
                s.operandNext = !(c == ')' || c == ']' || c == '}');
                put(1, JsOperator);
            }
            break;
        }
    }
    return s;
}

} // namespace JsLexer

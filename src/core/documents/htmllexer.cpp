// SPDX-License-Identifier: GPL-3.0-or-later
#include "htmllexer.h"

#include "markupchars.h"

#include <cstring>
#include <string>

namespace HtmlLexer {

namespace {

using MarkupChars::isDigit;
using MarkupChars::isLetter;
using MarkupChars::isSpace;
using MarkupChars::lower;
bool isNameChar(char c) { return MarkupChars::isTagNameChar(c); }

// Whether bytes at p (n of them left) start with the lower-case word, in any case.
bool startsWithWord(const char* p, qsizetype n, const char* word)
{
    const qsizetype w = qsizetype(std::strlen(word));
    if (n < w)
        return false;
    for (qsizetype i = 0; i < w; ++i)
        if (lower(p[i]) != word[i])
            return false;
    return true;
}

// A name of `w` letters at p that ends there (the next byte is no name character).
bool isWholeWord(const char* p, qsizetype n, const char* word)
{
    const qsizetype w = qsizetype(std::strlen(word));
    return startsWithWord(p, n, word) && (n == w || !isNameChar(p[w]));
}

// Length of an entity reference at p ('&' included), or 0 when the '&' is plain text.
qsizetype entityLength(const char* p, qsizetype n)
{
    qsizetype i = 1;
    if (i < n && p[i] == '#') {
        ++i;
        const bool hex = i < n && (p[i] == 'x' || p[i] == 'X');
        if (hex)
            ++i;
        const qsizetype digits = i;
        while (i < n && (isDigit(p[i]) || (hex && isLetter(p[i]) && lower(p[i]) <= 'f')))
            ++i;
        if (i == digits)
            return 0;
    } else {
        if (i >= n || !isLetter(p[i]))
            return 0;
        while (i < n && (isLetter(p[i]) || isDigit(p[i])))
            ++i;
    }
    if (i < n && p[i] == ';')
        ++i;
    return i;
}

State::Attribute attributeKind(const char* name, qsizetype n)
{
    if (n == 5 && startsWithWord(name, n, "style"))
        return State::StyleAttribute;
    if (n > 2 && startsWithWord(name, n, "on"))
        return State::EventAttribute;
    return State::PlainAttribute;
}

State::Raw rawTextOf(const char* name, qsizetype n)
{
    if (isWholeWord(name, n, "script"))
        return State::Script;
    if (isWholeWord(name, n, "style"))
        return State::StyleSheet;
    return State::NoRaw;
}

// The lexer; with coloured values off, style= and on*= values keep the plain value styles
// (restartPoint asks where values lie, whatever language they hold).
State lexWith(const char* p, qsizetype n, State s, char* out, bool colouredValues);

} // namespace

State lex(const char* p, qsizetype n, State s, char* out)
{
    return lexWith(p, n, s, out, true);
}

namespace {

State lexWith(const char* p, qsizetype n, State s, char* out, bool colouredValues)
{
    qsizetype i = 0;
    auto put = [&](qsizetype count, Style style) {
        std::memset(out + i, style, size_t(count));
        i += count;
    };
    auto endTag = [&] {
        put(1, Delimiter);
        s.mode = (!s.closing && s.raw != State::NoRaw) ? State::InRawText : State::InText;
        if (s.mode == State::InText)
            s.raw = State::NoRaw;
        s.closing = false;
        s.attribute = State::PlainAttribute;
        s.css = {};
        s.js = {};
    };
    // A value's bytes [i, i + count): CSS or JavaScript for style= and on*=.
    auto value = [&](qsizetype count, Style plain) {
        if (!colouredValues) {
            put(count, plain);
        } else if (s.attribute == State::StyleAttribute) {
            s.css = CssLexer::lex(p + i, count, s.css, out + i);
            i += count;
        } else if (s.attribute == State::EventAttribute) {
            s.js = JsLexer::lex(p + i, count, s.js, out + i);
            i += count;
        } else {
            put(count, plain);
        }
    };
    auto valueEnded = [&] {
        s.mode = State::InTag;
        s.attribute = State::PlainAttribute;
    };
    while (i < n) {
        const char c = p[i];
        switch (s.mode) {
        case State::InText: {
            if (c == '<' && i + 1 < n) {
                const char d = p[i + 1];
                if (d == '!' && i + 3 < n && p[i + 2] == '-' && p[i + 3] == '-') {
                    put(4, Comment);
                    s.mode = State::InComment;
                } else if (d == '!' || d == '?') {
                    put(2, Declaration);
                    s.mode = State::InDeclaration;
                } else if (isLetter(d) || (d == '/' && i + 2 < n && isLetter(p[i + 2]))) {
                    s.closing = d == '/';
                    s.raw = s.closing ? State::NoRaw : rawTextOf(p + i + 1, n - i - 1);
                    put(s.closing ? 2 : 1, Delimiter);
                    s.mode = State::InTagName;
                } else {
                    put(1, Text);
                }
            } else if (c == '&') {
                const qsizetype e = entityLength(p + i, n - i);
                if (e > 0)
                    put(e, Entity);
                else
                    put(1, Text);
            } else {
                // A run of plain text up to the next byte that may start markup.
                qsizetype j = i + 1;
                while (j < n && p[j] != '<' && p[j] != '&')
                    ++j;
                put(j - i, Text);
            }
            break;
        }
        case State::InTagName: {
            qsizetype j = i;
            while (j < n && isNameChar(p[j]))
                ++j;
            if (j > i)
                put(j - i, TagName);
            s.mode = State::InTag;
            break;
        }
        case State::InTag:
            if (c == '>') {
                endTag();
            } else if (c == '=') {
                put(1, Delimiter);
                s.mode = State::BeforeValue;
            } else if (isSpace(c) || c == '/') {
                put(1, Delimiter);
            } else if (c == '"' || c == '\'') {
                // A quoted value with no name before it: still a value.
                s.mode = c == '"' ? State::InDoubleQuoted : State::InSingleQuoted;
                s.attribute = State::PlainAttribute;
                put(1, QuotedValue);
            } else {
                // The whole name, to know what its value holds.
                qsizetype j = i + 1;
                while (j < n && !isSpace(p[j]) && p[j] != '=' && p[j] != '>' && p[j] != '/' && p[j] != '"' && p[j] != '\'')
                    ++j;
                s.attribute = attributeKind(p + i, j - i);
                s.mode = j < n ? State::InTag : State::InAttributeName;
                put(j - i, AttributeName);
            }
            break;
        case State::InAttributeName: {
            qsizetype j = i;
            while (j < n && !isSpace(p[j]) && p[j] != '=' && p[j] != '>' && p[j] != '/' && p[j] != '"' && p[j] != '\'')
                ++j;
            if (j > i)
                put(j - i, AttributeName);
            s.mode = State::InTag;
            s.attribute = State::PlainAttribute; // a name cut in two: its kind is not known
            break;
        }
        case State::BeforeValue:
            if (isSpace(c)) {
                put(1, Delimiter);
            } else if (c == '>') {
                endTag();
            } else if (c == '"' || c == '\'') {
                s.mode = c == '"' ? State::InDoubleQuoted : State::InSingleQuoted;
                s.css = CssLexer::State::declarations();
                s.js = {};
                put(1, QuotedValue);
            } else {
                s.mode = State::InUnquoted;
                s.css = CssLexer::State::declarations();
                s.js = {};
            }
            break;
        case State::InDoubleQuoted:
        case State::InSingleQuoted: {
            const char quote = s.mode == State::InDoubleQuoted ? '"' : '\'';
            const void* q = std::memchr(p + i, quote, size_t(n - i));
            if (!q) {
                value(n - i, QuotedValue);
            } else {
                value(static_cast<const char*>(q) - (p + i), QuotedValue);
                put(1, QuotedValue);
                valueEnded();
            }
            break;
        }
        case State::InUnquoted: {
            qsizetype j = i;
            while (j < n && !isSpace(p[j]) && p[j] != '>')
                ++j;
            value(j - i, UnquotedValue);
            if (j < n)
                valueEnded();
            break;
        }
        case State::InComment: {
            qsizetype j = i;
            while (j < n && !(p[j] == '-' && j + 2 < n && p[j + 1] == '-' && p[j + 2] == '>'))
                ++j;
            if (j < n) {
                put(j + 3 - i, Comment);
                s.mode = State::InText;
            } else {
                put(n - i, Comment);
            }
            break;
        }
        case State::InDeclaration: {
            const void* q = std::memchr(p + i, '>', size_t(n - i));
            if (!q) {
                put(n - i, Declaration);
            } else {
                put(static_cast<const char*>(q) - (p + i) + 1, Declaration);
                s.mode = State::InText;
            }
            break;
        }
        case State::InRawText: {
            const char* word = s.raw == State::Script ? "script" : "style";
            qsizetype j = i;
            for (;;) {
                const void* lt = std::memchr(p + j, '<', size_t(n - j));
                if (!lt) {
                    j = n;
                    break;
                }
                j = static_cast<const char*>(lt) - p;
                if (j + 1 < n && p[j + 1] == '/' && isWholeWord(p + j + 2, n - j - 2, word))
                    break;
                ++j;
            }
            if (s.raw == State::Script)
                s.js = JsLexer::lex(p + i, j - i, s.js, out + i);
            else
                s.css = CssLexer::lex(p + i, j - i, s.css, out + i);
            i = j;
            if (j < n) {
                s.css = {};
                s.js = {};
                put(2, Delimiter);
                s.mode = State::InTagName;
                s.closing = true;
                s.raw = State::NoRaw;
            }
            break;
        }
        }
    }
    return s;
}

} // namespace

qsizetype restartPoint(const char* w, qsizetype n)
{
    // A closing with no opening before it in the window ends a construct that began
    // earlier: what follows it lies outside. The latest such closing wins; without one, the
    // first markup in the window, from where lexing carries every state to the end.
    // A closing inside a quoted attribute value of a tag that began in the window
    // (title="a-->b") closes nothing: the window's own styles, lexed once from its start
    // when a closing first turns up, say where the quoted values lie.
    bool commentOpened = false, scriptOpened = false, styleOpened = false;
    qsizetype outside = -1, firstMarkup = -1;
    std::string styles;
    const auto quotedAt = [&](qsizetype at) {
        if (styles.empty()) {
            styles.resize(size_t(n));
            lexWith(w, n, State{}, styles.data(), false);
        }
        return styles[size_t(at)] == QuotedValue;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char c = w[i];
        if (c == '-' && i + 2 < n && w[i + 1] == '-' && w[i + 2] == '>') {
            if (!commentOpened && !quotedAt(i))
                outside = i + 3;
        } else if (c == '<' && i + 1 < n) {
            const char* p = w + i + 1;
            const qsizetype left = n - i - 1;
            if (p[0] == '!' && left >= 3 && p[1] == '-' && p[2] == '-')
                commentOpened = true;
            else if (isWholeWord(p, left, "script"))
                scriptOpened = true;
            else if (isWholeWord(p, left, "style"))
                styleOpened = true;
            else if (p[0] == '/' && isWholeWord(p + 1, left - 1, "script") && !scriptOpened && !quotedAt(i))
                outside = i;
            else if (p[0] == '/' && isWholeWord(p + 1, left - 1, "style") && !styleOpened && !quotedAt(i))
                outside = i;
            if (firstMarkup < 0 && (isLetter(p[0]) || p[0] == '/' || p[0] == '!' || p[0] == '?'))
                firstMarkup = i;
        }
    }
    if (outside >= 0)
        return outside;
    return firstMarkup >= 0 ? firstMarkup : n;
}

} // namespace HtmlLexer

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The skimmer's body, a template so that long scans inline their callback.
#include "documents/markupchars.h"

#include <cstring>

namespace TagSkimmer {

namespace Detail {

using MarkupChars::isDigit;
using MarkupChars::isLetter;
using MarkupChars::isSpace;
using MarkupChars::lower;
inline bool isNameChar(char c) { return MarkupChars::isTagNameChar(c); }

// A whole word in any case at p, n bytes left (the next byte no name character).
inline bool isWholeWord(const char* p, qsizetype n, const char* word)
{
    const qsizetype w = qsizetype(std::strlen(word));
    if (n < w)
        return false;
    for (qsizetype i = 0; i < w; ++i)
        if (lower(p[i]) != word[i])
            return false;
    return n == w || !isNameChar(p[w]);
}

// The byte behind the tag whose name ends at i, as the lexer's tag states read it; `to`
// when the tag is cut. selfClosing: its ">" follows a "/" the tag itself holds.
inline qsizetype tagEnd(const char* p, qsizetype i, qsizetype to, bool& complete, bool& selfClosing)
{
    enum { InTag, BeforeValue } mode = InTag;
    bool slash = false;
    while (i < to) {
        const char c = p[i];
        if (mode == InTag) {
            if (c == '>') {
                complete = true;
                selfClosing = slash;
                return i + 1;
            }
            slash = c == '/';
            if (c == '=') {
                mode = BeforeValue;
                ++i;
            } else if (isSpace(c) || c == '/') {
                ++i;
            } else if (c == '"' || c == '\'') {
                const void* q = std::memchr(p + i + 1, c, size_t(to - i - 1));
                if (!q)
                    return to;
                i = static_cast<const char*>(q) - p + 1;
            } else {
                // An attribute's name: up to what ends one.
                ++i;
                while (i < to && !isSpace(p[i]) && p[i] != '=' && p[i] != '>' && p[i] != '/' && p[i] != '"' && p[i] != '\'')
                    ++i;
            }
            continue;
        }
        // Before a value: spaces, then a quoted or an unquoted value (or the tag's end).
        if (isSpace(c)) {
            ++i;
        } else if (c == '>') {
            complete = true;
            selfClosing = false;
            return i + 1;
        } else if (c == '"' || c == '\'') {
            const void* q = std::memchr(p + i + 1, c, size_t(to - i - 1));
            if (!q)
                return to;
            i = static_cast<const char*>(q) - p + 1;
            mode = InTag;
            slash = false;
        } else {
            while (i < to && !isSpace(p[i]) && p[i] != '>')
                ++i;
            mode = InTag;
            slash = false;
        }
    }
    return to;
}

} // namespace Detail

template <class OnTag>
qsizetype skimWith(const char* p, qsizetype from, qsizetype to, OnTag&& onTag)
{
    using namespace Detail;
    qsizetype i = from;
    while (i < to) {
        const void* lt = std::memchr(p + i, '<', size_t(to - i));
        if (!lt)
            return to;
        i = static_cast<const char*>(lt) - p;
        if (i + 1 >= to)
            return to;
        const char d = p[i + 1];
        if (d == '!' && i + 3 < to && p[i + 2] == '-' && p[i + 3] == '-') {
            const qsizetype body = i + 4;
            const void* end = body < to ? memmem(p + body, size_t(to - body), "-->", 3) : nullptr;
            if (!end)
                return to;
            i = static_cast<const char*>(end) - p + 3;
            continue;
        }
        if (d == '!' || d == '?') {
            const void* gt = std::memchr(p + i + 2, '>', size_t(to - i - 2));
            if (!gt)
                return to;
            i = static_cast<const char*>(gt) - p + 1;
            continue;
        }
        const bool closing = d == '/';
        if (!(isLetter(d) || (closing && i + 2 < to && isLetter(p[i + 2])))) {
            ++i;
            continue;
        }
        TagToken t;
        t.start = i;
        t.closing = closing;
        qsizetype j = i + (closing ? 2 : 1);
        t.nameStart = j;
        while (j < to && isNameChar(p[j]))
            ++j;
        t.nameEnd = j;
        const char* raw = nullptr;
        if (!closing && lower(p[t.nameStart]) == 's') {
            if (isWholeWord(p + t.nameStart, to - t.nameStart, "script"))
                raw = "script";
            else if (isWholeWord(p + t.nameStart, to - t.nameStart, "style"))
                raw = "style";
        }
        t.end = tagEnd(p, j, to, t.complete, t.selfClosing);
        t.selfClosing = t.selfClosing && !closing;
        if (!onTag(t))
            return t.end;
        i = t.end;
        if (raw && t.complete) {
            // Raw text up to its own end tag, which the loop reads next.
            for (;;) {
                const void* next = i < to ? std::memchr(p + i, '<', size_t(to - i)) : nullptr;
                if (!next)
                    return to;
                i = static_cast<const char*>(next) - p;
                if (i + 1 < to && p[i + 1] == '/' && isWholeWord(p + i + 2, to - i - 2, raw))
                    break;
                ++i;
            }
        }
    }
    return to;
}

} // namespace TagSkimmer

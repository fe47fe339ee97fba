// SPDX-License-Identifier: GPL-3.0-or-later
#include "tagscan.h"

#include <cstring>

namespace TagScan {

std::vector<TagToken> tags(const char* text, qsizetype from, qsizetype to, HtmlLexer::State state,
                           std::vector<char>& styles, HtmlLexer::State* endState)
{
    std::vector<TagToken> out;
    const qsizetype n = to - from;
    if (endState)
        *endState = state;
    if (n <= 0)
        return out;
    styles.resize(size_t(n));
    const char* p = text + from;
    const HtmlLexer::State last = HtmlLexer::lex(p, n, state, styles.data());
    if (endState)
        *endState = last;
    const char* s = styles.data();
    // A "<" styled as a delimiter opens a tag: inside a tag, a comment, raw text or a value
    // the lexer gives it another style.
    qsizetype i = 0;
    while (i < n) {
        const void* lt = std::memchr(p + i, '<', size_t(n - i));
        if (!lt)
            break;
        i = static_cast<const char*>(lt) - p;
        if (s[i] != HtmlLexer::Delimiter) {
            ++i;
            continue;
        }
        TagToken t;
        t.start = from + i;
        qsizetype j = i + 1;
        if (j < n && p[j] == '/' && s[j] == HtmlLexer::Delimiter) {
            t.closing = true;
            ++j;
        }
        const qsizetype nameAt = j;
        while (j < n && s[j] == HtmlLexer::TagName)
            ++j;
        t.nameStart = from + nameAt;
        t.nameEnd = from + j;
        // Its ">" is the next one styled a delimiter; the only delimiter "<" is a tag's own.
        for (; j < n; ++j) {
            if (s[j] != HtmlLexer::Delimiter)
                continue;
            if (p[j] == '>') {
                t.complete = true;
                t.selfClosing = !t.closing && j > nameAt && p[j - 1] == '/' && s[j - 1] == HtmlLexer::Delimiter;
                ++j;
                break;
            }
            if (p[j] == '<')
                break;
        }
        t.end = from + j;
        if (t.nameEnd > t.nameStart)
            out.push_back(t);
        i = j;
    }
    return out;
}

} // namespace TagScan

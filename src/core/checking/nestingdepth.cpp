// SPDX-License-Identifier: GPL-3.0-or-later
#include "nestingdepth.h"

#include "documents/htmllexer.h"

#include <vector>

namespace NestingDepth {

namespace {

// Lexes the whole page, then goes from one tag name to the next with a stack of the elements still
// open, and stops at the first start tag that makes the stack too high. End tags that do not match
// the top are ignored, so badly nested pages count as deeper, not shallower.
bool isOneOf(const QByteArray& name, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (name.compare(n, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Elements that never hold content.
bool isVoid(const QByteArray& name)
{
    return isOneOf(name, {"area", "base", "basefont", "br", "col", "embed", "frame", "hr", "img", "input",
                          "isindex", "keygen", "link", "meta", "param", "source", "track", "wbr"});
}

// Whether a start tag `name` ends an open element `top` of the kind that needs no end tag.
bool closesSibling(const QByteArray& name, const QByteArray& top)
{
    // A dt and a dd end each other, so "<dt>a<dd>b" keeps one element open; the others end only
    // their own kind.
    if (isOneOf(name, {"p", "li", "dt", "dd", "option"}))
        return name.compare(top, Qt::CaseInsensitive) == 0 ||
               (isOneOf(name, {"dt", "dd"}) && isOneOf(top, {"dt", "dd"}));
    if (isOneOf(name, {"td", "th"}))
        return isOneOf(top, {"td", "th"});
    return false;
}

} // namespace

qsizetype firstTooDeep(const QByteArray& utf8, int limit)
{
    const qsizetype n = utf8.size();
    std::vector<char> styles(size_t(n) + 1);
    // Gives a style for each byte, so styles[i] tells what s[i] is part of.
    HtmlLexer::lex(utf8.constData(), n, HtmlLexer::State(), styles.data());
    const char* s = utf8.constData();
    std::vector<QByteArray> open;
    qsizetype i = 0;
    while (i < n) {
        if (styles[size_t(i)] != HtmlLexer::TagName) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < n && styles[size_t(end)] == HtmlLexer::TagName)
            ++end;
        const QByteArray name(s + i, end - i);
        // The test for i >= 2 keeps both look-backs inside the text.
        const bool closing = i >= 2 && s[i - 1] == '/' && s[i - 2] == '<';
        if (closing) {
            // In "<b><i></b>" the top is "i", so both stay open.
            if (!open.empty() && open.back().compare(name, Qt::CaseInsensitive) == 0)
                open.pop_back();
        } else if (!isVoid(name)) {
            if (!open.empty() && closesSibling(name, open.back()))
                open.pop_back();
            // A new row ends the open cell and row.
            if (name.compare("tr", Qt::CaseInsensitive) == 0) {
                // The cell lies above its row and must go first, or the row would not be on top
                // for the next test. "<tr><td>x<tr>" thus ends with one open row.
                if (!open.empty() && isOneOf(open.back(), {"td", "th"}))
                    open.pop_back();
                if (!open.empty() && open.back().compare("tr", Qt::CaseInsensitive) == 0)
                    open.pop_back();
            }
            open.push_back(name);
            // Exactly `limit` open elements are still allowed. With a limit of 2, "<b><i><u>"
            // stops at the name at offset 7 and returns 6, its "<".
            if (int(open.size()) > limit)
                return i - 1;
        }
        i = end;
    }
    return -1;
}

} // namespace NestingDepth

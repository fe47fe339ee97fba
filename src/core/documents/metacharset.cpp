// SPDX-License-Identifier: GPL-3.0-or-later
#include "metacharset.h"

namespace MetaCharset {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

bool startsWithLower(QByteArrayView p, qsizetype at, const char* word)
{
    // The word must be given in lower case, as only the page's bytes are folded. Running out of
    // bytes counts as no match, so callers need no length check of their own.
    for (qsizetype i = 0; word[i]; ++i)
        if (at + i >= p.size() || lower(p[at + i]) != word[i])
            return false;
    return true;
}

// The charset= part of a Content-Type value ("text/html; charset=utf-8").
QByteArray charsetOfContent(const QByteArray& content)
{
    // Lowering changes no lengths, so positions found in the copy hold in the original, from which
    // the label is cut with its case kept. In "text/html; charset=utf-8" the word is at 11, the
    // "=" at 18, and the label is the 5 bytes from 19.
    const QByteArray low = content.toLower();
    qsizetype at = low.indexOf("charset");
    while (at >= 0) {
        qsizetype i = at + 7;
        while (i < low.size() && isSpace(low[i]))
            ++i;
        if (i < low.size() && low[i] == '=') {
            ++i;
            while (i < low.size() && isSpace(low[i]))
                ++i;
            if (i < low.size() && (low[i] == '"' || low[i] == '\'')) {
                const char quote = low[i];
                const qsizetype end = low.indexOf(quote, i + 1);
                // A quote that is never closed yields no label.
                return end < 0 ? QByteArray() : content.mid(i + 1, end - i - 1);
            }
            qsizetype end = i;
            while (end < low.size() && !isSpace(low[end]) && low[end] != ';')
                ++end;
            return content.mid(i, end - i);
        }
        // This "charset" had no "=" behind it, so the search goes on after the word.
        at = low.indexOf("charset", at + 7);
    }
    return {};
}

struct Attribute {
    QByteArray name; // lower case
    QByteArray value;
};

// One attribute at p[i]; moves i behind it. An empty name at the tag's end.
Attribute attributeAt(QByteArrayView p, qsizetype& i)
{
    Attribute a;
    // A slash separates attributes just as a blank does, so the one in "<meta charset=x />" does
    // not become a name.
    while (i < p.size() && (isSpace(p[i]) || p[i] == '/'))
        ++i;
    while (i < p.size() && p[i] != '=' && p[i] != '>' && p[i] != '/' && !isSpace(p[i]))
        a.name += lower(p[i++]);
    while (i < p.size() && isSpace(p[i]))
        ++i;
    // An attribute without a value; i already stands at the next one or at the tag's end.
    if (i >= p.size() || p[i] != '=')
        return a;
    ++i;
    while (i < p.size() && isSpace(p[i]))
        ++i;
    if (i < p.size() && (p[i] == '"' || p[i] == '\'')) {
        const char quote = p[i++];
        // A quoted value may hold blanks and ">", which end an unquoted one.
        while (i < p.size() && p[i] != quote)
            a.value += p[i++];
        if (i < p.size())
            ++i;
    } else {
        while (i < p.size() && !isSpace(p[i]) && p[i] != '>')
            a.value += p[i++];
    }
    return a;
}

} // namespace

QByteArray find(QByteArrayView head)
{
    const QByteArrayView p = head.first(std::min(head.size(), ScanBytes));
    qsizetype i = 0;
    while (i < p.size()) {
        if (p[i] != '<') {
            ++i;
            continue;
        }
        if (startsWithLower(p, i, "<!--")) {
            const QByteArrayView rest = p.sliced(i + 4);
            const qsizetype end = rest.indexOf(QByteArrayView("-->"));
            // An unclosed comment swallows the rest, so nothing behind it can declare a charset.
            if (end < 0)
                return {};
            i += 4 + end + 3;
            continue;
        }
        // The byte after the word must be a separator, or "<metadata" would pass for a meta tag.
        if (!startsWithLower(p, i, "<meta") || i + 5 >= p.size() || !(isSpace(p[i + 5]) || p[i + 5] == '/')) {
            ++i;
            continue;
        }
        i += 5;
        QByteArray charset, content;
        bool httpEquivContentType = false;
        // Attributes come in any order, so the whole tag is read before anything is decided. A
        // name that is not empty has moved i forward, so the loop ends.
        for (;;) {
            const Attribute a = attributeAt(p, i);
            if (a.name.isEmpty())
                break;
            if (a.name == "charset" && charset.isEmpty())
                charset = a.value.trimmed();
            else if (a.name == "http-equiv")
                httpEquivContentType = a.value.trimmed().toLower() == "content-type";
            else if (a.name == "content")
                content = a.value;
        }
        // A charset attribute wins over the http-equiv form in the same tag. A tag with neither,
        // such as a viewport one, lets the search go on to the next.
        if (!charset.isEmpty())
            return charset;
        if (httpEquivContentType) {
            const QByteArray fromContent = charsetOfContent(content).trimmed();
            if (!fromContent.isEmpty())
                return fromContent;
        }
    }
    return {};
}

} // namespace MetaCharset

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tableregion.h"

#include "documents/htmllexer.h"

namespace TableText {

namespace {

bool isWhite(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f'; }

// The lexer reads bytes and only ASCII carries structure, so one byte per character (any
// non-ASCII character as one non-ASCII byte) gives the styles of the characters themselves.
std::vector<char> stylesOf(const QString& text)
{
    const qsizetype n = text.size();
    QByteArray bytes(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        bytes[i] = u < 0x80 ? char(u) : char(0x80);
    }
    std::vector<char> styles(size_t(n), HtmlLexer::Text);
    if (n > 0)
        HtmlLexer::lex(bytes.constData(), n, HtmlLexer::State(), styles.data());
    return styles;
}

bool readableStyle(char style)
{
    switch (style) {
    case HtmlLexer::Comment:
    case HtmlLexer::Declaration:
    case HtmlLexer::ScriptText:
    case HtmlLexer::StyleText:
    case HtmlLexer::QuotedValue:
    case HtmlLexer::UnquotedValue: return false;
    default: return true;
    }
}

// A tag the lexer sees at `at` whose text is exactly `tag` (letter case ignored).
bool isTagAt(const QString& text, const std::vector<char>& styles, qsizetype at, QLatin1StringView tag)
{
    return at >= 0 && at + tag.size() <= text.size() && styles[size_t(at)] == HtmlLexer::Delimiter
        && QStringView(text).sliced(at, tag.size()).compare(tag, Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<TableRegion> findTable(const QString& text)
{
    const std::vector<char> styles = stylesOf(text);
    const qsizetype n = text.size();
    auto styleAt = [&styles](qsizetype i) { return styles[size_t(i)]; };

    TableRegion region;
    region.readable.resize(size_t(n));
    for (qsizetype i = 0; i < n; ++i)
        region.readable[size_t(i)] = readableStyle(styleAt(i));

    int depth = 0;
    qsizetype nestedStart = 0;
    bool found = false;
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] != u'<' || styleAt(i) != HtmlLexer::Delimiter)
            continue;
        const bool closing = i + 1 < n && text[i + 1] == u'/' && styleAt(i + 1) == HtmlLexer::Delimiter;
        const qsizetype name = i + (closing ? 2 : 1);
        qsizetype nameEnd = name;
        while (nameEnd < n && styleAt(nameEnd) == HtmlLexer::TagName)
            ++nameEnd;
        if (QStringView(text).sliced(name, nameEnd - name).compare(QLatin1StringView("table"), Qt::CaseInsensitive)
            != 0)
            continue;
        if (!closing) {
            if (!found) {
                found = true;
                region.tableStart = i;
            }
            if (++depth == 2)
                nestedStart = i;
            i = nameEnd - 1;
            continue;
        }
        if (depth == 0)
            continue;  // an end tag before the first table
        qsizetype close = nameEnd;
        while (close < n && !(text[close] == u'>' && styleAt(close) == HtmlLexer::Delimiter))
            ++close;
        const qsizetype after = close < n ? close + 1 : n;
        --depth;
        if (depth == 1)
            std::fill(region.readable.begin() + nestedStart, region.readable.begin() + after, char(0));
        if (depth == 0) {
            region.tableEnd = after;
            break;
        }
        i = after - 1;
    }
    if (!found)
        return std::nullopt;
    if (depth > 0) {
        region.tableEnd = n;  // no end tag: the table runs to the end
        if (depth > 1)
            std::fill(region.readable.begin() + nestedStart, region.readable.end(), char(0));
    }

    region.start = region.tableStart;
    region.end = region.tableEnd;
    qsizetype before = region.tableStart;
    while (before > 0 && isWhite(text[before - 1]))
        --before;
    qsizetype after = region.tableEnd;
    while (after < n && isWhite(text[after]))
        ++after;
    const QLatin1StringView open("<CENTER>");
    const QLatin1StringView close("</CENTER>");
    // A table without an end tag runs to the end of the text, so only its opening CENTER
    // can be seen.
    const bool closed = depth == 0 ? isTagAt(text, styles, after, close) : true;
    if (isTagAt(text, styles, before - open.size(), open) && closed) {
        region.centered = true;
        region.start = before - open.size();
        if (depth == 0)
            region.end = after + close.size();
    }
    return region;
}

} // namespace TableText

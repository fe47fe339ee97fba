// SPDX-License-Identifier: GPL-3.0-or-later
#include "tablereader.h"

#include "tableoutput.h"

#include "tableregion.h"

#include <algorithm>

namespace TableText {

namespace {

bool isBlank(QChar c) { return c == u' '; }

bool matchesAt(const QString& s, qsizetype i, QLatin1StringView pattern)
{
    if (i + pattern.size() > s.size())
        return false;
    return QStringView(s).sliced(i, pattern.size()).compare(pattern, Qt::CaseInsensitive) == 0;
}

// Where the characters of a normalised text stood before: each pass records, at the output
// length where it dropped blanks, how many it had dropped up to there. Drops are few (blanks
// inside tags), so this stays small on a page of any size.
class BlankDrops {
public:
    void startPass() { m_passes.emplace_back(); }
    void dropped(qsizetype outputLength, qsizetype count)
    {
        auto& steps = m_passes.back();
        steps.push_back({outputLength, (steps.empty() ? 0 : steps.back().second) + count});
    }
    // The index in the text before every pass of index q of the text after them.
    qsizetype origin(qsizetype q) const
    {
        for (auto pass = m_passes.crbegin(); pass != m_passes.crend(); ++pass) {
            const auto after = std::upper_bound(pass->begin(), pass->end(), q,
                                                [](qsizetype v, const auto& step) { return v < step.first; });
            if (after != pass->begin())
                q += std::prev(after)->second;
        }
        return q;
    }

private:
    std::vector<std::vector<std::pair<qsizetype, qsizetype>>> m_passes;
};

// Drops the blanks that follow every occurrence of the prefix. The text between one "<"
// and the next is copied in one piece.
QString dropBlanksAfter(const QString& s, QLatin1StringView prefix, BlankDrops* drops)
{
    QString out;
    if (drops)
        drops->startPass();
    const qsizetype n = s.size();
    qsizetype copied = 0;
    qsizetype i = s.indexOf(u'<');
    while (i >= 0) {
        qsizetype next = i + 1;
        if (matchesAt(s, i, prefix)) {
            qsizetype j = i + prefix.size();
            if (j < n && isBlank(s[j])) {
                if (copied == 0)
                    out.reserve(n);
                out += QStringView(s).sliced(copied, j - copied);
                const qsizetype blanks = j;
                while (j < n && isBlank(s[j]))
                    ++j;
                if (drops)
                    drops->dropped(out.size(), j - blanks);
                copied = j;
            }
            next = j;
        }
        i = next < n ? s.indexOf(u'<', next) : -1;
    }
    if (copied == 0)
        return s;
    out += QStringView(s).sliced(copied);
    return out;
}

// Drops the blanks that stand directly before a ">".
QString dropBlanksBeforeClose(const QString& s, BlankDrops* drops)
{
    QString out;
    if (drops)
        drops->startPass();
    qsizetype copied = 0;
    qsizetype i = s.indexOf(u'>');
    while (i >= 0) {
        qsizetype j = i;
        while (j > copied && isBlank(s[j - 1]))
            --j;
        if (j < i) {
            if (copied == 0)
                out.reserve(s.size());
            out += QStringView(s).sliced(copied, j - copied);
            if (drops)
                drops->dropped(out.size(), i - j);
            copied = i;
        }
        i = s.indexOf(u'>', i + 1);
    }
    if (copied == 0)
        return s;
    out += QStringView(s).sliced(copied);
    return out;
}

QString normalizeTags(const QString& text, BlankDrops* drops)
{
    QString s = dropBlanksAfter(text, QLatin1StringView("<"), drops);
    s = dropBlanksAfter(s, QLatin1StringView("</"), drops);
    s = dropBlanksAfter(s, QLatin1StringView("</T"), drops);
    s = dropBlanksAfter(s, QLatin1StringView("<T"), drops);
    return dropBlanksBeforeClose(s, drops);
}

// Finds a pattern (letter case ignored) at or after a position; remembers its last answer
// so that a scan moving forward never searches the same stretch twice.
class Finder {
public:
    // Only occurrences that end by `end` and start where `readable` is set count.
    Finder(const QString& s, QLatin1StringView pattern, qsizetype end, const std::vector<char>& readable)
        : m_s(s), m_pattern(pattern), m_end(end), m_readable(readable)
    {
    }

    // The first occurrence at or after pos, or -1.
    qsizetype from(qsizetype pos)
    {
        if (m_searched && pos >= m_lastFrom && (m_found < 0 || pos <= m_found))
            return m_found;
        m_searched = true;
        m_lastFrom = pos;
        m_found = search(pos);
        return m_found;
    }
    // The first occurrence lying wholly inside [pos, end), or -1.
    qsizetype within(qsizetype pos, qsizetype end)
    {
        const qsizetype at = from(pos);
        return at >= 0 && at + m_pattern.size() <= end ? at : -1;
    }

private:
    // Every pattern starts with "<" or ">": look for that character, then compare the rest.
    qsizetype search(qsizetype pos) const
    {
        const QChar first(m_pattern.front());
        for (qsizetype i = pos < m_s.size() ? m_s.indexOf(first, pos) : -1; i >= 0; i = m_s.indexOf(first, i + 1)) {
            if (i + m_pattern.size() > m_end)
                return -1;
            if (m_readable[size_t(i)] && matchesAt(m_s, i, m_pattern))
                return i;
        }
        return -1;
    }

    const QString& m_s;
    QLatin1StringView m_pattern;
    qsizetype m_end;
    const std::vector<char>& m_readable;
    bool m_searched = false;
    qsizetype m_lastFrom = 0;
    qsizetype m_found = -1;
};

QStringView leftTrimmed(QStringView v)
{
    qsizetype i = 0;
    while (i < v.size() && isBlank(v[i]))
        ++i;
    return v.sliced(i);
}

// The text after the first occurrence of word in a, without leading blanks; nullopt when
// a does not contain the word.
std::optional<QStringView> afterWord(QStringView a, QLatin1StringView word)
{
    const qsizetype i = a.indexOf(word, 0, Qt::CaseInsensitive);
    if (i < 0)
        return std::nullopt;
    return leftTrimmed(a.sliced(i + word.size()));
}

// A value's text without its opening quote (the number inside BORDER="5" is 5, not 0).
QStringView unquoted(QStringView v)
{
    v = leftTrimmed(v);
    return v.startsWith(u'"') || v.startsWith(u'\'') ? v.sliced(1) : v;
}

void readAttributes(QStringView a, TableReading& out)
{
    if (const auto t = afterWord(a, QLatin1StringView("BORDER"))) {
        if (t->startsWith(u'='))
            out.border = numberText(leadingNumber(unquoted(t->sliced(1))));
        else
            out.border = QStringLiteral("Default");
    } else {
        out.border = QStringLiteral("None");
    }

    if (const auto t = afterWord(a, QLatin1StringView("WIDTH"))) {
        const qsizetype eq = t->indexOf(u'=');
        if (eq >= 0) {
            QStringView v = leftTrimmed(t->sliced(eq + 1));
            v = leftTrimmed(v.first(std::min<qsizetype>(7, v.size())));
            v = unquoted(v);
            const qsizetype percent = v.indexOf(u'%');
            out.width = percent >= 0 ? v.first(percent).toString() : numberText(leadingNumber(v));
        }
    }

    auto numberAfterEquals = [a](QLatin1StringView word) -> std::optional<QString> {
        const auto t = afterWord(a, word);
        if (!t)
            return std::nullopt;
        const qsizetype eq = t->indexOf(u'=');
        if (eq < 0)
            return std::nullopt;
        return numberText(leadingNumber(unquoted(t->sliced(eq + 1))));
    };
    out.spacing = numberAfterEquals(QLatin1StringView("CELLSPACING"));
    out.padding = numberAfterEquals(QLatin1StringView("CELLPADDING"));
}

} // namespace

QString normalizeTags(const QString& text)
{
    return normalizeTags(text, nullptr);
}

TableReading readTable(const QString& selected)
{
    TableReading out;
    BlankDrops drops;
    const QString s = normalizeTags(selected, &drops);
    const std::optional<TableRegion> region = findTable(s);
    if (!region) {
        out.centered = s.contains(QLatin1StringView("<CENTER>"), Qt::CaseInsensitive);
        return out;
    }
    // Everything below reads the table found, and OK replaces just that stretch.
    out.hasTable = true;
    out.centered = region->centered;
    const qsizetype first = drops.origin(region->start);
    const qsizetype last = region->end < s.size() ? drops.origin(region->end - 1) + 1 : selected.size();
    out.span = TableSpan{first, last - first};

    const qsizetype table = region->tableStart;
    const qsizetype end = region->tableEnd;
    const QStringView a = leftTrimmed(QStringView(s).sliced(table + 6, std::max<qsizetype>(0, end - table - 6)));
    if (!a.startsWith(u'>'))
        readAttributes(a, out);

    const std::vector<char>& readable = region->readable;
    Finder rowStart(s, QLatin1StringView("<TR"), end, readable);
    Finder rowEnd(s, QLatin1StringView("</TR>"), end, readable);
    Finder tagEnd(s, QLatin1StringView(">"), end, readable);
    Finder cellOpen(s, QLatin1StringView("<TD"), end, readable);
    Finder cellEnd(s, QLatin1StringView("</TD"), end, readable);
    Finder cellEndBracket(s, QLatin1StringView(">"), end, readable);

    qsizetype p = table;
    for (;;) {
        const qsizetype start = rowStart.from(p);
        if (start < 0)
            break;
        const qsizetype end = rowEnd.from(p + 2);
        if (end < 0)
            break;
        p = end;

        TableReading::Row row;
        // The row text runs from its TR tag to its "</TR>"; its cells are read while another
        // "<TD" follows, so a row written on one line keeps every cell, and text after the
        // last cell (a line break, a comment) is no cell.
        const qsizetype textEnd = end;
        qsizetype off = start;
        const qsizetype trClose = tagEnd.within(off, textEnd);
        if (trClose >= 0)
            off = trClose + 1;
        if (cellOpen.within(off, textEnd) >= 0) {
            row.hasCells = true;
            while (cellOpen.within(off, textEnd) >= 0) {
                const qsizetype g = tagEnd.within(off, textEnd);
                if (g < 0)
                    break;
                const qsizetype e = cellEnd.within(g, textEnd);
                if (e < 0) {
                    // The last cell's end tag is left out: its text runs to the row's end,
                    // less the line break before "</TR>".
                    qsizetype to = textEnd;
                    while (to > g + 1 && (s[to - 1] == u'\r' || s[to - 1] == u'\n' || s[to - 1] == u' ' || s[to - 1] == u'\t'))
                        --to;
                    row.cells << s.sliced(g + 1, to - g - 1);
                    break;
                }
                row.cells << s.sliced(g + 1, e - g - 1);
                // The next cell starts behind this cell's own end tag.
                if (e + 4 < textEnd && s[e + 4] == u'>') {
                    off = e + 5;
                    continue;
                }
                // A "</TD" not directly followed by ">": its tag ends at the next ">".
                const qsizetype bracket = cellEndBracket.within(e + 4, textEnd);
                if (bracket < 0)
                    break;
                off = bracket + 1;
            }
            if (!row.cells.isEmpty())
                out.lastCount = int(row.cells.size());
        }
        out.rows.push_back(std::move(row));
    }
    return out;
}

QStringList spreadsheetLines(const QString& text)
{
    QStringList lines;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        qsizetype lf = text.indexOf(u'\n', i);
        if (lf < 0) {
            lines << text.sliced(i);
            break;
        }
        const qsizetype lineEnd = lf > i && text[lf - 1] == u'\r' ? lf - 1 : lf;
        lines << text.sliced(i, lineEnd - i);
        i = lf + 1;
    }
    return lines;
}

} // namespace TableText

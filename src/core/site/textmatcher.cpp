// SPDX-License-Identifier: GPL-3.0-or-later
#include "textmatcher.h"

namespace {

// Finds the spans of a pattern in a text, by regular expression or by plain search, and works out
// the replacement for each. The constructor checks the pattern once and leaves a message if it
// cannot be used; find() then returns no spans.
bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

bool isAsciiWithoutLineBreaks(const QString& s)
{
    // Characters from 0x80 up have different bytes in different encodings, so a pattern that holds
    // one cannot be looked for in undecoded bytes.
    for (QChar c : s)
        if (c.unicode() >= 0x80 || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return false;
    return true;
}

} // namespace

TextMatcher::TextMatcher(const FindOptions& options, const QString& replaceWith)
    : m_options(options), m_replaceWith(replaceWith)
{
    if (options.pattern.isEmpty()) {
        m_error = QStringLiteral("Type the text to find.");
        return;
    }
    if (options.regularExpression) {
        QRegularExpression::PatternOptions flags = QRegularExpression::UseUnicodePropertiesOption;
        if (!options.matchCase)
            flags |= QRegularExpression::CaseInsensitiveOption;
        QString pattern = options.pattern;
        // The group puts the boundaries around the whole pattern: without it, a|b would become
        // \ba|b\b, with one boundary for each alternative. It does not capture, so \1 in the
        // replacement still names the user's first group.
        if (options.wholeWord)
            pattern = QStringLiteral("\\b(?:%1)\\b").arg(pattern);
        m_regex.setPattern(pattern);
        m_regex.setPatternOptions(flags);
        if (!m_regex.isValid())
            m_error = QStringLiteral("The regular expression is not valid: %1 (at character %2).")
                          .arg(m_regex.errorString())
                          .arg(m_regex.patternErrorOffset() + 1);
        else
            m_regex.optimize();
        return;
    }
    // Stays empty when letter case is ignored, since a hit may then be spelled with other bytes.
    if (options.matchCase && isAsciiWithoutLineBreaks(options.pattern))
        m_required = options.pattern.toLatin1();
}

bool TextMatcher::wordBoundaryAt(const QString& text, qsizetype offset, qsizetype length) const
{
    // Either end of the text counts as a boundary. For "cat" in "cat_1 cat", offset 0 fails
    // because of the '_' after it, and offset 6 passes.
    const bool before = offset > 0 && isWordCharacter(text[offset - 1]);
    const bool after = offset + length < text.size() && isWordCharacter(text[offset + length]);
    return !before && !after;
}

QString TextMatcher::expand(const QRegularExpressionMatch& match) const
{
    // \0..\9 name the match and its groups; "\\" is a backslash, as in QString::replace.
    QString out;
    out.reserve(m_replaceWith.size());
    for (qsizetype i = 0; i < m_replaceWith.size(); ++i) {
        const QChar c = m_replaceWith[i];
        // A backslash at the very end, or before any other character, is copied as it stands.
        if (c == QLatin1Char('\\') && i + 1 < m_replaceWith.size()) {
            const QChar next = m_replaceWith[i + 1];
            if (next.isDigit()) {
                out += match.captured(next.digitValue());
                ++i;
                continue;
            }
            if (next == QLatin1Char('\\')) {
                out += next;
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QList<TextSpan> TextMatcher::find(const QString& text) const
{
    QList<TextSpan> spans;
    if (!m_error.isEmpty())
        return spans;
    if (m_options.regularExpression) {
        for (auto it = m_regex.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.capturedLength() == 0)
                continue; // an empty match replaces nothing a user can see
            spans.push_back({m.capturedStart(), m.capturedLength(), expand(m)});
        }
        return spans;
    }
    const Qt::CaseSensitivity cs = m_options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const qsizetype n = m_options.pattern.size();
    for (qsizetype at = text.indexOf(m_options.pattern, 0, cs); at >= 0;) {
        if (!m_options.wholeWord || wordBoundaryAt(text, at, n)) {
            spans.push_back({at, n, m_replaceWith});
            // Going on behind the hit keeps spans from overlapping: "aa" in "aaaa" gives offsets 0
            // and 2.
            at = text.indexOf(m_options.pattern, at + n, cs);
        } else {
            // Moves on by one unit only, since a whole word may begin inside the refused
            // candidate: "a a" in "xa a a" fails at 1 and is found at 3.
            at = text.indexOf(m_options.pattern, at + 1, cs);
        }
    }
    return spans;
}

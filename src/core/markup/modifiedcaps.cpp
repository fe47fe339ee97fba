// SPDX-License-Identifier: GPL-3.0-or-later
#include "modifiedcaps.h"

#include "app/selectionrequired.h"
#include "interfaces/editbuffer.h"

#include <QTextBoundaryFinder>
#include <cstring>

namespace {

// Appends into a buffer grown ahead of time, without the checks of QString::append per piece.
class Writer {
public:
    explicit Writer(qsizetype expected) { m_out.resize(expected); }

    void put(const QChar* s, qsizetype n)
    {
        reserve(n);
        std::memcpy(m_out.data() + m_used, s, size_t(n) * sizeof(QChar));
        m_used += n;
    }
    void put(const QString& s) { put(s.constData(), s.size()); }
    // Room for n characters, which the caller writes at once.
    QChar* grab(qsizetype n)
    {
        reserve(n);
        QChar* d = m_out.data() + m_used;
        m_used += n;
        return d;
    }
    QString take()
    {
        m_out.truncate(m_used);
        return std::move(m_out);
    }

private:
    void reserve(qsizetype n)
    {
        if (m_used + n > m_out.size())
            m_out.resize(std::max(m_out.size() * 2, m_used + n));
    }

    QString m_out;
    qsizetype m_used = 0;
};

// The length of the first user-perceived character of a word (a letter with its marks,
// a surrogate pair, CR LF).
qsizetype firstCharacterLength(const QChar* word, qsizetype n)
{
    if (n == 0)
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word, n);
    const qsizetype next = finder.toNextBoundary();
    return next > 0 ? next : n;
}

} // namespace

QString modifiedCaps(const QString& selected, int level)
{
    const QString first = QStringLiteral("<FONT SIZE=") + QString::number(level) + QStringLiteral(">");
    const QString rest = QStringLiteral("<FONT SIZE=") + QString::number(level - 1) + QStringLiteral(">");
    const QString closing = QStringLiteral("</FONT></FONT> ");
    const qsizetype tags = first.size() + rest.size() + closing.size();
    const QChar* s = selected.constData();
    const qsizetype n = selected.size();

    // Count the groups first so that the output is allocated once (other scripts may grow
    // a little in upper case; the writer makes room then).
    qsizetype groups = n > 0 && s[0] == QLatin1Char(' ') ? 1 : 0;
    for (qsizetype i = 0; i < n; ++i)
        if (s[i] != QLatin1Char(' ') && (i == 0 || s[i - 1] == QLatin1Char(' ')))
            ++groups;
    Writer out(n + groups * tags);

    auto group = [&](const QChar* word, qsizetype len) {
        qsizetype ascii = 0;
        while (ascii < len && word[ascii].unicode() < 0x80)
            ++ascii;
        if (ascii == len && !(len > 1 && word[0] == QLatin1Char('\r') && word[1] == QLatin1Char('\n'))) {
            QChar* d = out.grab(len + tags);
            auto copy = [&d](const QString& tag) {
                std::memcpy(d, tag.constData(), size_t(tag.size()) * sizeof(QChar));
                d += tag.size();
            };
            auto upper = [](QChar c) {
                const char16_t u = c.unicode();
                return QChar(u >= u'a' && u <= u'z' ? char16_t(u - 32) : u);
            };
            copy(first);
            if (len > 0)
                *d++ = upper(word[0]);
            copy(rest);
            for (qsizetype i = 1; i < len; ++i)
                *d++ = upper(word[i]);
            copy(closing);
            return;
        }
        // Other scripts: upper case may change the length; the first character stays whole.
        const QString upper = QStringView(word, len).toString().toUpper();
        const qsizetype head = firstCharacterLength(upper.constData(), upper.size());
        out.put(first);
        out.put(upper.constData(), head);
        out.put(rest);
        out.put(upper.constData() + head, upper.size() - head);
        out.put(closing);
    };

    // A space in front: the first word is the empty text before it.
    if (n > 0 && s[0] == QLatin1Char(' '))
        group(s, 0);
    qsizetype i = 0;
    while (i < n) {
        while (i < n && s[i] == QLatin1Char(' '))
            ++i;
        if (i >= n)
            break;
        qsizetype end = i;
        while (end < n && s[end] != QLatin1Char(' '))
            ++end;
        group(s + i, end - i);
        i = end;
    }
    return out.take();
}

void runModifiedCapsCommand(Session& session, int index)
{
    EditBuffer* text = SelectionRequired(session);
    if (!text)
        return;
    text->setSelText(modifiedCaps(text->selText(), index + 5));
}

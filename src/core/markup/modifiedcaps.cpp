#include "modifiedcaps.h"

#include "app/editbuffer.h"
#include "app/selectionrequired.h"

#include <QTextBoundaryFinder>

namespace {

// The length of the first user-perceived character of word.
qsizetype firstCharacterLength(const QString& word, qsizetype begin, qsizetype end)
{
    if (begin >= end)
        return 0;
    const QChar c = word.at(begin);
    // Plain ASCII letters followed by ASCII are one unit: no boundary search needed.
    if (c.unicode() < 0x80 && (begin + 1 >= end || word.at(begin + 1).unicode() < 0x80)
        && c != QLatin1Char('\r'))
        return 1;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word.constData() + begin, end - begin);
    const qsizetype next = finder.toNextBoundary();
    return next > 0 ? next : end - begin;
}

} // namespace

QString modifiedCaps(const QString& selected, int level)
{
    const QString first = QStringLiteral("<FONT SIZE=") + QString::number(level) + QStringLiteral(">");
    const QString rest = QStringLiteral("<FONT SIZE=") + QString::number(level - 1) + QStringLiteral(">");
    const QString closing = QStringLiteral("</FONT></FONT> ");
    const QString upper = selected.toUpper();
    const qsizetype n = upper.size();

    QString out;
    out.reserve(n + n / 2 + 64);
    auto group = [&](qsizetype begin, qsizetype end) {
        const qsizetype head = firstCharacterLength(upper, begin, end);
        out += first;
        out += QStringView(upper).mid(begin, head);
        out += rest;
        out += QStringView(upper).mid(begin + head, end - begin - head);
        out += closing;
    };

    qsizetype i = 0;
    // A space in front: the first word is the empty text before it.
    if (n > 0 && upper.at(0) == QLatin1Char(' '))
        group(0, 0);
    while (i < n) {
        while (i < n && upper.at(i) == QLatin1Char(' '))
            ++i;
        if (i >= n)
            break;
        qsizetype end = i;
        while (end < n && upper.at(end) != QLatin1Char(' '))
            ++end;
        group(i, end);
        i = end;
    }
    return out;
}

void runModifiedCapsCommand(Session& session, int index)
{
    EditBuffer* text = SelectionRequired(session);
    if (!text)
        return;
    text->setSelText(modifiedCaps(text->selText(), index + 5));
}

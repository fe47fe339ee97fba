// SPDX-License-Identifier: GPL-3.0-or-later
#include "elementtext.h"

#include "app/session.h"
#include "interfaces/commondialog.h"
#include "interfaces/editbuffer.h"
#include "interfaces/shell.h"

#include <QRegularExpression>

namespace ElementText {

// Supplies the element dialogs and one-step commands with number checks, date texts, image
// browsing and access to the active document's selection. The key filter judges one character at a
// time, so the finished entry still has to pass the full check. Browsing remembers its folder in
// the session, while the selection helpers look up the active buffer on each call.
bool isNumberEntry(const QString& text, bool allowPercent)
{
    // Digits may end in a point, so "5." passes, but a lone "." does not.
    static const QRegularExpression plain(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    static const QRegularExpression percent(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)%?$"));
    return (allowPercent ? percent : plain).match(text.trimmed()).hasMatch();
}

bool acceptsNumberKey(QChar c, bool allowPercent)
{
    // Position is not checked: "1.2.3" can be typed and is only refused by isNumberEntry.
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QChar(8)
        || (allowPercent && c == QLatin1Char('%'));
}

QString fixedDate(const QDate& date, const QLocale& locale)
{
    // Some locales end the abbreviation with a full stop ("Nov."); the hyphens separate here.
    QString month = locale.monthName(date.month(), QLocale::ShortFormat);
    if (month.endsWith(QLatin1Char('.')))
        month.chop(1);
    // The year keeps two padded digits, so 2005 gives "05".
    return QStringLiteral("%1-%2-%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(month)
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'));
}

QString mediumDateFormat(const QLocale& locale)
{
    // The long form without the weekday ("dddd" or "ddd" and the separator after it), the
    // month abbreviated.
    static const QRegularExpression weekday(QStringLiteral("d{3,4}[,.]?\\s*"));
    static const QRegularExpression edges(QStringLiteral("^[,\\s]+|[,\\s]+$"));
    QString f = locale.dateFormat(QLocale::LongFormat);
    // "dddd, MMMM d, yyyy" becomes "MMMM d, yyyy", then "MMM d, yyyy"; the edge pattern drops a
    // separator left by a weekday at the end.
    f.replace(weekday, QString());
    f.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    f.replace(edges, QString());
    return f.isEmpty() ? locale.dateFormat(QLocale::ShortFormat) : f;
}

QString mediumDate(const QDate& date, const QLocale& locale)
{
    return locale.toString(date, mediumDateFormat(locale));
}

std::optional<QString> browseForImage(Session& s, CommonDialog& dialog)
{
    if (!s.ImageDirectory.isEmpty())
        dialog.InitDir = s.ImageDirectory;
    dialog.CancelError = true;
    // The dialog starts with this pattern as its file name, so it can come back unchanged and is
    // refused below.
    dialog.FileName = QStringLiteral("*.gif;*.jpg");
    if (s.shell().runCommonDialog(dialog, CommonDialog::Action::Open) != 0)
        return std::nullopt;
    const QString path = dialog.FileName;
    if (path.isEmpty())
        return std::nullopt;
    // Without a slash the index is -1, and mid(0) takes the whole path as the name.
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    const QString name = path.mid(slash + 1);
    // A folder, or the name pattern itself sent back, is no image.
    if (name.isEmpty() || name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')))
        return std::nullopt;
    // A bare name tells no folder, so the remembered one stays.
    if (slash < 0)
        return name;
    // "/pics/a.gif" stores "/pics"; for "/a.gif" left(0) would be empty, hence the explicit root.
    s.ImageDirectory = slash == 0 ? QStringLiteral("/") : path.left(slash);
    return name;
}

QString activeSelText(Session& s)
{
    EditBuffer* text = s.activeText();
    return text ? text->selText() : QString();
}

void insertIntoActive(Session& s, const QString& text)
{
    if (EditBuffer* target = s.activeText())
        target->setSelText(text);
}

} // namespace ElementText

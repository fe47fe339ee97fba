#include "elementtext.h"

#include "app/commondialog.h"
#include "app/editbuffer.h"
#include "app/session.h"
#include "app/shell.h"

#include <QRegularExpression>

namespace ElementText {

bool isNumberEntry(const QString& text, bool allowPercent)
{
    static const QRegularExpression plain(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    static const QRegularExpression percent(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)%?$"));
    return (allowPercent ? percent : plain).match(text.trimmed()).hasMatch();
}

bool acceptsNumberKey(QChar c, bool allowPercent)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QChar(8)
        || (allowPercent && c == QLatin1Char('%'));
}

QString fixedDate(const QDate& date, const QLocale& locale)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(locale.monthName(date.month(), QLocale::ShortFormat))
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'));
}

QString mediumDateFormat(const QLocale& locale)
{
    QString f = locale.dateFormat(QLocale::LongFormat);
    // Drop the weekday ("dddd" or "ddd") with the separator that follows or precedes it.
    static const QRegularExpression weekdayFirst(QStringLiteral("d{3,4}[,.]?\\s*"));
    static const QRegularExpression weekdayLast(QStringLiteral("[,\\s]*d{3,4}"));
    QString withoutDay = f;
    withoutDay.replace(weekdayFirst, QString());
    if (withoutDay.trimmed().isEmpty())
        withoutDay = f.replace(weekdayLast, QString());
    withoutDay.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    withoutDay = withoutDay.trimmed();
    if (withoutDay.isEmpty())
        return locale.dateFormat(QLocale::ShortFormat);
    return withoutDay;
}

QString mediumDate(const QDate& date, const QLocale& locale)
{
    return locale.toString(date, mediumDateFormat(locale));
}

QString colorToTriplet(int color)
{
    return QStringLiteral("%1%2%3")
        .arg(color & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((color >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((color >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<QString> browseForImage(Session& s, CommonDialog& dialog)
{
    if (!s.ImageDirectory.isEmpty())
        dialog.InitDir = s.ImageDirectory;
    dialog.CancelError = true;
    dialog.FileName = QStringLiteral("*.gif;*.jpg");
    if (s.shell().runCommonDialog(dialog, CommonDialog::Action::Open) != 0)
        return std::nullopt;
    const QString path = dialog.FileName;
    if (path.isEmpty())
        return std::nullopt;
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    if (slash < 0)
        return path;
    const QString name = path.mid(slash + 1);
    if (name.isEmpty())
        return std::nullopt;  // a folder, not a file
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "outputline.h"

// Replaces control characters and Unicode's line and paragraph separators with visible escapes, so
// the text stays on one line: an escape character becomes "\x1b". Backslashes already in the text
// are not doubled, so the result cannot be reliably turned back.
QString oneLinePart(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n')
            shown += QLatin1String("\\n");
        else if (u == u'\r')
            shown += QLatin1String("\\r");
        else if (u == u'\t')
            shown += QLatin1String("\\t");
        else if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            shown += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'));
        else if (u == 0x2028 || u == 0x2029)
            shown += QStringLiteral("\\u%1").arg(uint(u), 4, 16);
        else
            shown += c;
    }
    return shown;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rgbtriplet.h"

QString RGBTriplet(int color)
{
    // The value's hexadecimal form, padded to six digits, is "BBGGRR"; HTML wants "RRGGBB".
    const QString hex = QStringLiteral("%1").arg(uint(color) & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
    return hex.mid(4, 2) + hex.mid(2, 2) + hex.mid(0, 2);
}

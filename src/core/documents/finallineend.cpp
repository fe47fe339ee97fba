// SPDX-License-Identifier: GPL-3.0-or-later
#include "finallineend.h"

bool needsFinalLineEnd(QStringView text)
{
    if (text.isEmpty())
        return false;
    // back() needs a non-empty text, which the return above ensures; a CR LF end is recognised by
    // its LF.
    const QChar last = text.back();
    return last != QLatin1Char('\n') && last != QLatin1Char('\r');
}

QByteArrayView finalLineEnd(const FileFormat& format)
{
    return format.bareLineFeeds ? QByteArrayView("\n") : QByteArrayView("\r\n");
}

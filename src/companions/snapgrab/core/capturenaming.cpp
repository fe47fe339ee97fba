// SPDX-License-Identifier: GPL-3.0-or-later
#include "capturenaming.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdlib>

// Makes time-stamped capture names and works out the rectangles, windows and delays a capture
// uses, without keeping state; nextCapturePath alone looks at the disk.
QString captureFileName(const QDateTime& when, const QString& suffix)
{
    return QStringLiteral("capture-%1.%2").arg(when.toString(QStringLiteral("yyyy-MM-dd-HHmmss")), suffix);
}

QString nextCapturePath(const QString& folder, const QDateTime& when, const QString& suffix)
{
    const QDir dir(folder);
    const QString first = captureFileName(when, suffix);
    QString path = dir.filePath(first);
    const QString stem = QFileInfo(first).completeBaseName();
    // Tries -2 up to -9999 and returns the last path tried even if it exists. The name is not
    // reserved, so whoever writes must still ask about replacing.
    for (int n = 2; QFileInfo::exists(path) && n < 10000; ++n)
        path = dir.filePath(QStringLiteral("%1-%2.%3").arg(stem).arg(n).arg(suffix));
    return path;
}

QRect dragRect(const QPoint& a, const QPoint& b, const QRect& bounds)
{
    // Width and height are plain differences; building the QRect from two corner points would
    // count both ends and give 101 x 51 for a 100 x 50 drag.
    const QRect r(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()), std::abs(a.y() - b.y()));
    return r.intersected(bounds);
}

int windowAt(const QList<QRect>& windows, const QPoint& pos)
{
    for (int i = int(windows.size()) - 1; i >= 0; --i)
        if (windows[i].contains(pos))
            return i;
    return -1;
}

int boundedDelay(int seconds) { return std::clamp(seconds, 0, 60); }

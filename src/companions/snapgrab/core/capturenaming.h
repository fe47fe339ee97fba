// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QRect>
#include <QString>

// "capture-2026-12-22-083800.png": sorts by time and says what it is.
QString captureFileName(const QDateTime& when, const QString& suffix);
// The capture name in folder, with "-2", "-3", ... added when that name is taken.
QString nextCapturePath(const QString& folder, const QDateTime& when, const QString& suffix);

// The rectangle dragged from a to b (either corner first), inside bounds. The pointer
// positions are the lines between pixels, as in a drawing program: a drag from (10, 20) to
// (110, 70) takes 100 x 50 pixels, and a click without a drag takes none.
QRect dragRect(const QPoint& a, const QPoint& b, const QRect& bounds);
// The topmost of the windows (listed bottom to top) holding pos, or -1.
int windowAt(const QList<QRect>& windowsBottomToTop, const QPoint& pos);

// A delay the capture accepts: 0 to 60 seconds.
int boundedDelay(int seconds);

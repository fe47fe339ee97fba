// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>

// The outer frames of the mapped top-level windows of the X11 screen, bottom to top, in
// screen pixels. Empty when Qt does not run on X11.
QList<QRect> x11TopLevelWindows();

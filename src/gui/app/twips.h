// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// Twips (1440 per inch) to pixels and back, at the primary screen's logical DPI.
namespace Twips {
double pixelsPerTwipX();
double pixelsPerTwipY();
int toPxX(int twips);
int toPxY(int twips);
int fromPxX(int px);
int fromPxY(int px);
// A rectangle given as left, top, width, height in twips.
QRect rect(int left, int top, int width, int height);
} // namespace Twips

// SPDX-License-Identifier: GPL-3.0-or-later
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace Twips {

namespace {
// Converts twips to pixels and back for each axis on its own, asking the primary screen for its
// logical DPI on every call, so a changed DPI counts from the next conversion. With no screen,
// both axes use 96 DPI.
double dpiX()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchX() : 96.0;
}
double dpiY()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchY() : 96.0;
}
} // namespace

double pixelsPerTwipX() { return dpiX() / 1440.0; }
double pixelsPerTwipY() { return dpiY() / 1440.0; }
// Rounds to the nearest pixel: at 96 DPI, 100 twips are 6.67 pixels and give 7.
int toPxX(int twips) { return int(std::lround(twips * pixelsPerTwipX())); }
int toPxY(int twips) { return int(std::lround(twips * pixelsPerTwipY())); }
int fromPxX(int px) { return int(std::lround(px / pixelsPerTwipX())); }
int fromPxY(int px) { return int(std::lround(px / pixelsPerTwipY())); }

QRect rect(int left, int top, int width, int height)
{
    return QRect(toPxX(left), toPxY(top), toPxX(width), toPxY(height));
}

} // namespace Twips

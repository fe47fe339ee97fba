// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <optional>

// "#RRGGBB", the form HTML colour attributes take.
QString hexTriplet(QRgb colour);
// Reads "#RRGGBB" or "RRGGBB" (any case, blanks around allowed); nothing for anything else.
std::optional<QRgb> parseHexTriplet(const QString& text);

// Whether the picture has more than 8 bits a channel (a 16-bit PNG).
bool isDeep(const QImage& image);

// Makes every pixel of the given colour (alpha ignored) fully transparent; returns how many
// pixels changed. The image becomes ARGB32, or RGBA64 when it was deep; a deep pixel matches
// when its colour rounded to 8 bits a channel is the colour.
int makeColourTransparent(QImage& image, QRgb colour);

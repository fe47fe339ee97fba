#pragma once

#include <QImage>
#include <QString>
#include <optional>

// "#RRGGBB", the form HTML colour attributes take.
QString hexTriplet(QRgb colour);
// Reads "#RRGGBB" or "RRGGBB" (any case, blanks around allowed); nothing for anything else.
std::optional<QRgb> parseHexTriplet(const QString& text);

// Makes every pixel of the given colour (alpha ignored) fully transparent; returns how many
// pixels changed. The image becomes ARGB32.
int makeColourTransparent(QImage& image, QRgb colour);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "colourtriplet.h"

#include <QRegularExpression>

// Converts colours to and from hex triplets and clears one colour of an image in place. Alpha
// plays no part in the triplet or the colour match, and isDeep decides whether 64-bit or 32-bit
// pixels are walked. Pixels already at alpha 0 are skipped and not counted, so a second run with
// the same colour returns 0.
QString hexTriplet(QRgb c)
{
    return QStringLiteral("#%1%2%3")
        .arg(qRed(c), 2, 16, QLatin1Char('0'))
        .arg(qGreen(c), 2, 16, QLatin1Char('0'))
        .arg(qBlue(c), 2, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<QRgb> parseHexTriplet(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    // qRgb(0, 0, 0) supplies alpha 255, so "#FF00AB" becomes 0xffff00ab.
    return qRgb(0, 0, 0) | m.captured(1).toUInt(nullptr, 16);
}

bool isDeep(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
    case QImage::Format_Grayscale16:
    case QImage::Format_RGBX16FPx4:
    case QImage::Format_RGBA16FPx4:
    case QImage::Format_RGBA16FPx4_Premultiplied:
    case QImage::Format_RGBX32FPx4:
    case QImage::Format_RGBA32FPx4:
    case QImage::Format_RGBA32FPx4_Premultiplied:
        return true;
    default:
        return false;
    }
}

int makeColourTransparent(QImage& image, QRgb colour)
{
    const QRgb key = colour & 0xffffff;
    if (isDeep(image)) {
        if (image.format() != QImage::Format_RGBA64)
            image = image.convertToFormat(QImage::Format_RGBA64);
        int changed = 0;
        for (int y = 0; y < image.height(); ++y) {
            // scanLine detaches the image first, so copies that share its pixels keep the old
            // ones.
            QRgba64* line = reinterpret_cast<QRgba64*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if ((line[x].toArgb32() & 0xffffff) == key && line[x].alpha() != 0) {
                    // Only the alpha changes; the 16-bit colour values stay in the pixel.
                    line[x].setAlpha(0);
                    ++changed;
                }
        }
        return changed;
    }
    // The loop below reads each pixel as a QRgb and stores an alpha in it, which palette or RGB32
    // images cannot hold.
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    int changed = 0;
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xffffff) == key && qAlpha(line[x]) != 0) {
                line[x] = key; // alpha 0; the colour stays for a viewer that ignores alpha
                ++changed;
            }
    }
    return changed;
}

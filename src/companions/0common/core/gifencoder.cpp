// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifencoder.h"

#include "palette.h"

#include <QBuffer>
#include <QImageReader>
#include <gif_lib.h>
#include <memory>
#include <utility>

namespace {

int appendToBuffer(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

struct MapDeleter {
    void operator()(ColorMapObject* m) const { GifFreeMapObject(m); }
};

std::unique_ptr<ColorMapObject, MapDeleter> makeColourMap(const QList<QRgb>& colours)
{
    int size = 2;
    while (size < int(colours.size()))
        size *= 2;
    std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(size, nullptr));
    if (!map)
        return map;
    for (int i = 0; i < size; ++i) {
        const QRgb c = i < int(colours.size()) ? colours[i] : qRgb(0, 0, 0);
        map->Colors[i] = GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    return map;
}

QString gifError(int code)
{
    const char* text = GifErrorString(code);
    return QStringLiteral("GIF encoder: %1").arg(text ? QString::fromUtf8(text) : QString::number(code));
}

bool putLoopExtension(GifFileType* gif, int loopCount)
{
    static const char app[] = "NETSCAPE2.0";
    const GifByteType loop[3] = {1, GifByteType(loopCount & 0xff), GifByteType((loopCount >> 8) & 0xff)};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, app) == GIF_OK && EGifPutExtensionBlock(gif, 3, loop) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool putFrame(GifFileType* gif, const GifFrame& frame, bool animated, bool interlaced, int* errorCode)
{
    IndexedImage indexed = toIndexed(frame.image);
    // Index 0 is the screen's background colour. A reader that clears a disposed frame to
    // the background colour as the frame's own palette gives it (Qt does) must clear it to
    // transparent, as browsers do, or the colour shows through the next frame's transparent
    // pixels. So in an animation entry 0 is the transparent one wherever the palette has room.
    if (const int t = indexed.transparentIndex; t > 0) {
        std::swap(indexed.colours[0], indexed.colours[t]);
        for (char& p : indexed.pixels)
            p = uchar(p) == t ? 0 : uchar(p) == 0 ? char(t) : p;
        indexed.transparentIndex = 0;
    } else if (t < 0 && animated && indexed.colours.size() < 256) {
        indexed.colours.prepend(qRgb(0, 0, 0));
        for (char& p : indexed.pixels)
            p = char(uchar(p) + 1);
        indexed.transparentIndex = 0;
    }
    auto map = makeColourMap(indexed.colours);
    if (!map) {
        *errorCode = E_GIF_ERR_NOT_ENOUGH_MEM;
        return false;
    }
    GraphicsControlBlock gcb{};
    // Frames are whole pictures: clearing to the background before the next one keeps
    // earlier frames from showing through its transparent pixels.
    gcb.DisposalMode = animated ? DISPOSE_BACKGROUND : DISPOSAL_UNSPECIFIED;
    gcb.UserInputFlag = false;
    gcb.DelayTime = animated ? (frame.delayMs + 5) / 10 : 0;
    gcb.TransparentColor = indexed.transparentIndex >= 0 ? indexed.transparentIndex : NO_TRANSPARENT_COLOR;
    GifByteType ext[4];
    EGifGCBToExtension(&gcb, ext);
    const int w = indexed.size.width(), h = indexed.size.height();
    if ((animated || gcb.TransparentColor != NO_TRANSPARENT_COLOR) &&
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) != GIF_OK)
        return *errorCode = gif->Error, false;
    if (EGifPutImageDesc(gif, 0, 0, w, h, interlaced, map.get()) != GIF_OK)
        return *errorCode = gif->Error, false;
    const QList<int> rows = interlaced ? interlacedRowOrder(h) : QList<int>();
    for (int i = 0; i < h; ++i) {
        const int y = interlaced ? rows[i] : i;
        auto* line = reinterpret_cast<GifPixelType*>(const_cast<char*>(indexed.pixels.constData()) + qsizetype(y) * w);
        if (EGifPutLine(gif, line, w) != GIF_OK)
            return *errorCode = gif->Error, false;
    }
    return true;
}

} // namespace

QList<int> interlacedRowOrder(int height)
{
    QList<int> rows;
    rows.reserve(height);
    static const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = start[pass]; y < height; y += step[pass])
            rows.append(y);
    return rows;
}

QByteArray encodeGif(const QList<GifFrame>& frames, const GifOptions& options, QString* error)
{
    if (frames.isEmpty() || frames.first().image.isNull()) {
        *error = QStringLiteral("There is no picture to save.");
        return {};
    }
    const QSize size = frames.first().image.size();
    if (size.width() > 65535 || size.height() > 65535) {
        *error = QStringLiteral("The picture is too large for a GIF file (at most 65535 pixels a side).");
        return {};
    }
    for (const GifFrame& f : frames)
        if (f.image.size() != size) {
            *error = QStringLiteral("All frames of an animation must have the same size.");
            return {};
        }

    QByteArray out;
    int code = 0;
    GifFileType* gif = EGifOpen(&out, appendToBuffer, &code);
    if (!gif) {
        *error = gifError(code);
        return {};
    }
    EGifSetGifVersion(gif, true);
    const bool animated = frames.size() > 1;
    // Interlacing a picture of four rows or fewer changes nothing a browser shows, and Qt's
    // reader puts the rows of such a picture in the wrong places: it is written plain.
    const bool interlaced = options.interlaced && size.height() > 4;
    bool ok = EGifPutScreenDesc(gif, size.width(), size.height(), 8, 0, nullptr) == GIF_OK;
    if (!ok)
        code = gif->Error;
    if (ok && animated && options.loopCount >= 0 && !putLoopExtension(gif, options.loopCount)) {
        ok = false;
        code = gif->Error;
    }
    for (int i = 0; ok && i < int(frames.size()); ++i)
        ok = putFrame(gif, frames[i], animated, interlaced, &code);
    int closeCode = 0;
    if (EGifCloseFile(gif, &closeCode) != GIF_OK && ok) {
        ok = false;
        code = closeCode;
    }
    if (!ok) {
        *error = gifError(code);
        return {};
    }

    // Read it back: the right size and frame count, or it is not written.
    QBuffer buffer(&out);
    buffer.open(QIODevice::ReadOnly);
    QImageReader check(&buffer, "gif");
    int decoded = 0;
    QImage frame;
    while (check.read(&frame)) {
        if (frame.size() != size)
            break;
        ++decoded;
    }
    if (decoded != int(frames.size())) {
        *error = QStringLiteral("The GIF encoder produced a file that does not read back; nothing was saved.");
        return {};
    }
    return out;
}

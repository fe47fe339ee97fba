// SPDX-License-Identifier: GPL-3.0-or-later
// The companions' GIF code. An input that begins with "GIF" is read as a file: it opens
// with at least one frame or is refused with a message, and what opens encodes and reads
// back with its frames and size. Any other input is made into frames (the first bytes give
// the size and frame count, the rest the pixels): they encode, and read back exactly, since
// no frame has more than 256 colours.
#include "fuzzinput.h"

#include "gifencoder.h"
#include "imagefiles.h"
#include "palette.h"

#include <QGuiApplication>
#include <QImageReader>

namespace {

void checkIndexed(const QImage& image)
{
    const IndexedImage indexed = toIndexed(image);
    FUZZ_CHECK(indexed.size == image.size());
    FUZZ_CHECK(indexed.colours.size() >= 1 && indexed.colours.size() <= 256);
    FUZZ_CHECK(indexed.pixels.size() == qsizetype(image.width()) * image.height());
    for (const char p : indexed.pixels)
        FUZZ_CHECK(uchar(p) < indexed.colours.size());
}

void readFile(const QByteArray& bytes)
{
    const LoadedImage loaded = loadImageData(bytes, QStringLiteral("fuzz.gif"), true);
    FUZZ_CHECK(loaded.error.isEmpty() != loaded.frames.isEmpty());
    if (loaded.frames.isEmpty())
        return;
    const QSize size = loaded.image().size();
    qint64 pixels = 0;
    for (const GifFrame& f : loaded.frames) {
        FUZZ_CHECK(!f.image.isNull());
        pixels += qint64(f.image.width()) * f.image.height();
    }
    if (pixels > 1 << 20)
        return; // big pictures take long to encode; their reading was the point
    checkIndexed(loaded.image());
    bool sameSize = true;
    for (const GifFrame& f : loaded.frames)
        sameSize = sameSize && f.image.size() == size;
    if (!sameSize)
        return;
    QString error;
    const QByteArray again = encodeGif(loaded.frames, GifOptions{false, loaded.loopCount}, &error);
    if (size.width() > 65535 || size.height() > 65535) {
        // A frame placed far out makes Qt's picture larger than a GIF can say: refused, with why.
        FUZZ_CHECK(again.isEmpty() && !error.isEmpty());
        return;
    }
    FUZZ_CHECK(!again.isEmpty());
    const LoadedImage back = loadImageData(again, QStringLiteral("again.gif"), true);
    FUZZ_CHECK(back.error.isEmpty());
    FUZZ_CHECK(back.frames.size() == loaded.frames.size());
    FUZZ_CHECK(back.image().size() == size);
}

void makeFrames(const uint8_t* data, size_t size)
{
    if (size < 4)
        return;
    const int w = 1 + data[0] % 32, h = 1 + data[1] % 32, count = 1 + data[2] % 3;
    const bool interlaced = data[3] & 1;
    const uint8_t* px = data + 4;
    const size_t left = size - 4;
    QList<GifFrame> frames;
    for (int f = 0; f < count; ++f) {
        QImage image(w, h, QImage::Format_ARGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Sixteen colours at most, one of them see-through.
                const size_t i = (size_t(f) * w * h + size_t(y) * w + x);
                const uint8_t v = left ? px[i % left] : 0;
                const QRgb c = (v & 15) == 15 ? qRgba(0, 0, 0, 0) : qRgb((v & 3) * 85, ((v >> 2) & 3) * 85, v & 0xf0);
                image.setPixel(x, y, c);
            }
        frames.append({image, 10 * f});
    }
    QString error;
    const QByteArray gif = encodeGif(frames, GifOptions{interlaced, 0}, &error);
    FUZZ_CHECK(!gif.isEmpty());
    const LoadedImage back = loadImageData(gif, QStringLiteral("made.gif"), true);
    FUZZ_CHECK(back.error.isEmpty());
    FUZZ_CHECK(back.frames.size() == count);
    for (int f = 0; f < count; ++f) {
        const QImage a = frames[f].image, b = back.frames[f].image.convertToFormat(QImage::Format_ARGB32);
        FUZZ_CHECK(b.size() == a.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                FUZZ_CHECK(qAlpha(p) == qAlpha(q) && (qAlpha(p) == 0 || p == q));
            }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The image plugins need an application (given none of libFuzzer's options); a damaged
    // header must not make Qt allocate more than a fuzzing process may hold.
    static int argc = 1;
    static char name[] = "fuzz_gif";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    QImageReader::setAllocationLimit(64);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (bytes.startsWith("GIF"))
        readFile(bytes);
    else
        makeFrames(data, size);
    return 0;
}

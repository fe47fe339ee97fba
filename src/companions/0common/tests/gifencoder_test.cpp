// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifencoder.h"
#include "palette.h"

#include <QBuffer>
#include <QImageReader>
#include <gif_lib.h>
#include "qstringprint.h"

#include <gtest/gtest.h>

namespace {

// Checks the GIF encoder and the palette reduction on small synthetic pictures. Encoded bytes are
// read back in two ways: Qt's reader gives the pixels a viewer would show, while giflib gives the
// raw indices, delays and disposal codes. Source pictures come from stripes, whose magenta is
// turned to alpha 0 where a test needs transparency. The row order and palette tests call their
// functions directly, without going through a file.
QList<QImage> decodeAll(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    QList<QImage> frames;
    QImage f;
    while (reader.read(&f))
        frames.append(f.convertToFormat(QImage::Format_ARGB32));
    return frames;
}

// Gives giflib's view of a GIF held in memory, decoded whole by the constructor. gif is null if
// opening or decoding failed, so tests assert on it before use. bytes and pos are ready before the
// constructor body runs, which matters because DGifOpen already calls read for the header.
struct Slurped {
    GifFileType* gif = nullptr;
    explicit Slurped(const QByteArray& data) : bytes(data)
    {
        int err = 0;
        gif = DGifOpen(this, &Slurped::read, &err);
        if (gif && DGifSlurp(gif) != GIF_OK) {
            DGifCloseFile(gif, &err);
            // Null reports the failure to the test and keeps the destructor from closing the file
            // a second time.
            gif = nullptr;
        }
    }
    ~Slurped()
    {
        int err = 0;
        if (gif)
            DGifCloseFile(gif, &err);
    }
    static int read(GifFileType* g, GifByteType* out, int n)
    {
        auto* self = static_cast<Slurped*>(g->UserData);
        // Near the end this returns less than was asked for: with 5 bytes left and 8 wanted it
        // gives 5, which giflib takes as a failed read.
        const int take = std::min<int>(n, int(self->bytes.size() - self->pos));
        memcpy(out, self->bytes.constData() + self->pos, take);
        self->pos += take;
        return take;
    }
    GraphicsControlBlock gcb(int frame) const
    {
        GraphicsControlBlock g{};
        // For a frame without a graphics control block giflib sets TransparentColor to
        // NO_TRANSPARENT_COLOR, so absence is not confused with index 0, a valid palette entry.
        DGifSavedExtensionToGCB(gif, frame, &g);
        return g;
    }
    QByteArray bytes;
    qsizetype pos = 0;
};

// A picture with a magenta background, a few stripes of other colours, and a magenta
// pixel in the middle that must turn transparent along with the rest.
QImage stripes(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(qRgb(255, 0, 255));
    // Rows 1, 4, 7 and so on get the stripes. At 37 x 29 that is 37 reds times the blues 0, 50,
    // 100 and 150, so 148 colours plus magenta, and the palette stays exact.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (y % 3 == 1)
                img.setPixel(x, y, qRgb(x * 255 / w, 40, 50 * (y / 3 % 4))); // under 256 colours
    return img;
}

QImage withTransparent(QImage img, QRgb colour)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xffffff) == (colour & 0xffffff))
                img.setPixel(x, y, 0);
    return img;
}

TEST(GifEncoder, TransparentColourGetsTheTransparentIndexAndEveryOtherPixelKeepsItsColour)
{
    // Pictures of four rows or fewer are written plain even when interlacing is asked for.
    const struct {
        QSize size;
        bool interlaced, written;
    } cases[] = {{{37, 29}, false, false}, {{37, 29}, true, true}, {{7, 5}, true, true},
                 {{7, 4}, true, false},    {{7, 3}, true, false}};
    for (const auto& c : cases) {
        const bool interlaced = c.interlaced;
        SCOPED_TRACE(QStringLiteral("%1x%2 %3").arg(c.size.width()).arg(c.size.height()).arg(interlaced).toStdString());
        const QImage source = withTransparent(stripes(c.size.width(), c.size.height()), qRgb(255, 0, 255));
        QString error;
        const QByteArray data = encodeGif({{source, 0}}, {interlaced, 0}, &error);
        ASSERT_FALSE(data.isEmpty()) << error.toStdString();
        EXPECT_TRUE(data.startsWith("GIF89a"));

        Slurped s(data);
        ASSERT_NE(s.gif, nullptr);
        ASSERT_EQ(s.gif->ImageCount, 1);
        EXPECT_EQ(bool(s.gif->SavedImages[0].ImageDesc.Interlace), c.written);
        const int t = s.gcb(0).TransparentColor;
        ASSERT_NE(t, NO_TRANSPARENT_COLOR);

        const QList<QImage> decoded = decodeAll(data);
        ASSERT_EQ(decoded.size(), 1);
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x) {
                const QRgb want = source.pixel(x, y), got = decoded[0].pixel(x, y);
                ASSERT_EQ(qAlpha(got), qAlpha(want)) << x << "," << y;
                // Colour is compared only for opaque pixels; for a transparent one the alpha check
                // is enough.
                if (qAlpha(want)) {
                    ASSERT_EQ(got, want) << x << "," << y;
                }
                // Tests both directions: a transparent pixel must carry index t and an opaque one
                // must not. The row-by-row offset also holds for interlaced files, because
                // DGifSlurp puts their rows back in order.
                ASSERT_EQ(s.gif->SavedImages[0].RasterBits[y * source.width() + x] == t, qAlpha(want) == 0);
            }
    }
}

TEST(GifEncoder, OpaquePictureHasNoTransparentIndex)
{
    QString error;
    const QByteArray data = encodeGif({{stripes(8, 8), 0}}, {}, &error);
    Slurped s(data);
    ASSERT_NE(s.gif, nullptr);
    EXPECT_EQ(s.gcb(0).TransparentColor, NO_TRANSPARENT_COLOR);
}

TEST(GifEncoder, AnimationKeepsEveryFrameItsDelayAndLoop)
{
    QImage a = stripes(20, 10), b = withTransparent(stripes(20, 10), qRgb(255, 0, 255));
    QString error;
    const QByteArray data = encodeGif({{a, 100}, {b, 250}}, {false, 0}, &error);
    ASSERT_FALSE(data.isEmpty()) << error.toStdString();
    Slurped s(data);
    ASSERT_NE(s.gif, nullptr);
    ASSERT_EQ(s.gif->ImageCount, 2);
    // GIF stores delays in hundredths of a second, so 100 ms reads back as 10 and 250 ms as 25.
    EXPECT_EQ(s.gcb(0).DelayTime, 10);
    EXPECT_EQ(s.gcb(1).DelayTime, 25);
    EXPECT_EQ(s.gcb(1).DisposalMode, DISPOSE_BACKGROUND);
    EXPECT_NE(s.gcb(1).TransparentColor, NO_TRANSPARENT_COLOR);
    EXPECT_TRUE(data.contains("NETSCAPE2.0"));
    const QList<QImage> frames = decodeAll(data);
    ASSERT_EQ(frames.size(), 2);
    // The first frame, cleared after it is shown, never shows through the second one's
    // transparent pixels, not even in Qt's reader.
    const QImage second = b.convertToFormat(QImage::Format_ARGB32);
    int clear = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            ASSERT_EQ(qAlpha(frames[1].pixel(x, y)), qAlpha(second.pixel(x, y))) << x << "," << y;
            clear += qAlpha(second.pixel(x, y)) == 0;
        }
    // Without this the alpha comparison could pass on a frame that has nothing transparent in it.
    EXPECT_GT(clear, 0);
}

TEST(GifEncoder, RefusesWhatCannotBeAGif)
{
    QString error;
    EXPECT_TRUE(encodeGif({}, {}, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    // Emptied so that the message checked below must come from the second refusal.
    error.clear();
    EXPECT_TRUE(encodeGif({{QImage(4, 4, QImage::Format_RGB32), 0}, {QImage(5, 4, QImage::Format_RGB32), 0}}, {},
                          &error)
                    .isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

TEST(GifEncoder, InterlacedRowOrderVisitsEveryRowOnce)
{
    // Four passes over ten rows: every 8th from 0 gives 0 and 8, every 8th from 4 gives 4, every
    // 4th from 2 gives 2 and 6, and every 2nd from 1 gives the odd rows.
    EXPECT_EQ(interlacedRowOrder(10), (QList<int>{0, 8, 4, 2, 6, 1, 3, 5, 7, 9}));
    // Small heights leave some passes without a row; at height 1 only the first pass has one.
    for (int h : {1, 2, 3, 5, 17}) {
        QList<int> rows = interlacedRowOrder(h);
        std::sort(rows.begin(), rows.end());
        ASSERT_EQ(rows.size(), h);
        for (int i = 0; i < h; ++i)
            EXPECT_EQ(rows[i], i);
    }
}

TEST(Palette, ManyColoursAreReducedToFitWithTheTransparentEntry)
{
    // Red and green alone make 4096 different pairs, far more than 256, so toIndexed has to merge
    // colours.
    QImage img(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            img.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
    img.setPixel(0, 0, 0);
    const IndexedImage ix = toIndexed(img);
    EXPECT_LE(ix.colours.size(), 256);
    ASSERT_GE(ix.transparentIndex, 0);
    // The indices are stored as char, which may be signed; without uchar an index of 200 would
    // read as -56.
    EXPECT_EQ(uchar(ix.pixels[0]), ix.transparentIndex);
    // No opaque pixel lands on the transparent entry, and the reduction stays close.
    for (int i = 1; i < 64 * 64; ++i) {
        const int idx = uchar(ix.pixels[i]);
        ASSERT_NE(idx, ix.transparentIndex);
        const QRgb want = img.pixel(i % 64, i / 64), got = ix.colours[idx];
        // The three channel differences are added up, so a limit of 60 allows, for example, 20 in
        // each.
        EXPECT_LE(std::abs(qRed(want) - qRed(got)) + std::abs(qGreen(want) - qGreen(got)) +
                      std::abs(qBlue(want) - qBlue(got)),
                  60)
            << i;
    }
}

} // namespace

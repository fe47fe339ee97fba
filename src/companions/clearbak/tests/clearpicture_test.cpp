// SPDX-License-Identifier: GPL-3.0-or-later
#include "clearpicture.h"
#include "colourtriplet.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include "qstringprint.h"

#include <gtest/gtest.h>

namespace {

// A 20x10 picture: magenta background with a green block and a blue block.
QImage logo()
{
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(qRgb(255, 0, 255));
    // Two 6x6 blocks of 36 pixels each, at x 2 to 7 and 12 to 17, leave 200 - 72 = 128 magenta
    // pixels. The counts expected in the tests below rest on these sizes.
    for (int y = 2; y < 8; ++y)
        for (int x = 2; x < 8; ++x) {
            img.setPixel(x, y, qRgb(0, 160, 0));
            img.setPixel(x + 10, y, qRgb(0, 0, 200));
        }
    return img;
}

TEST(HexTriplet, WritesAndReadsTheHtmlForm)
{
    EXPECT_EQ(hexTriplet(qRgb(255, 0, 171)), "#FF00AB");
    // Alpha does not show in the triplet, even when it is 0.
    EXPECT_EQ(hexTriplet(qRgba(1, 2, 3, 0)), "#010203");
    // Three forms that parse, then five that must not: three digits, letters beyond F, empty text
    // and eight digits among them.
    const struct {
        const char* text;
        std::optional<QRgb> colour;
    } cases[] = {
        {"#ff00ab", qRgb(255, 0, 171)}, {"FF00AB", qRgb(255, 0, 171)}, {"  #000000 ", qRgb(0, 0, 0)},
        {"#FFF", std::nullopt},         {"#GG0000", std::nullopt},     {"", std::nullopt},
        {"#FF00AB00", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseHexTriplet(QString::fromLatin1(c.text)), c.colour) << c.text;
}

TEST(MakeColourTransparent, ClearsOnlyThatColour)
{
    QImage img = logo();
    // 200 - 72 = 128 background pixels. The RGB32 input has no alpha channel, so this also covers
    // the conversion to ARGB32.
    EXPECT_EQ(makeColourTransparent(img, qRgb(255, 0, 255)), 20 * 10 - 2 * 36);
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
    EXPECT_EQ(img.pixel(3, 3), qRgb(0, 160, 0));
    EXPECT_EQ(makeColourTransparent(img, qRgb(255, 0, 255)), 0); // already clear
}

// Gives each test a temporary directory of its own, removed when the test ends, so the file names
// can repeat between tests.
class ClearPictureFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(ClearPictureFiles, ClickedColourBecomesTheGifsTransparentColour)
{
    ASSERT_TRUE(logo().save(path("logo.png")));
    ClearPicture p;
    ASSERT_EQ(p.load(path("logo.png")), QString());
    // Dereferenced without a check because a loaded picture has a pixel at (0, 0).
    p.choose(*p.colourAt({0, 0}));
    EXPECT_EQ(hexTriplet(*p.chosen()), "#FF00FF");
    EXPECT_GT(p.makeChosenTransparent(), 0);
    EXPECT_TRUE(p.changed());
    // The picked colour is still known where the pixel is already clear.
    EXPECT_EQ(p.colourAt({0, 0}), qRgb(255, 0, 255) & 0xffffff);
    // The columns run from 0 to 19, so x = 20 is the first position outside.
    EXPECT_EQ(p.colourAt({20, 0}), std::nullopt);

    // Both saves use the same edited picture, since save does not alter the frames. Each result is
    // loaded again, so the pixels checked have been through the GIF encoder and back.
    for (bool interlaced : {false, true}) {
        const QString out = path(interlaced ? "i.gif" : "p.gif");
        ASSERT_EQ(p.save(out, interlaced), QString());
        ClearPicture back;
        ASSERT_EQ(back.load(out), QString());
        const QImage b = back.shown();
        EXPECT_EQ(qAlpha(b.pixel(0, 0)), 0);
        // The opposite corner is background too, so clearing must reach the last row and column.
        EXPECT_EQ(qAlpha(b.pixel(19, 9)), 0);
        EXPECT_EQ(b.pixel(3, 3), qRgb(0, 160, 0));
        EXPECT_EQ(b.pixel(13, 3), qRgb(0, 0, 200));
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Image descriptor after the header, screen descriptor and graphic control extension:
        // its flags byte carries the interlace bit (0x40).
        const QByteArray bytes = f.readAll();
        // The header and screen descriptor take 13 bytes and the graphic control extension 8, so
        // the search starts at byte 21 and cannot stop at a comma value inside them. The
        // descriptor is that comma, four 2-byte numbers and then the flags, which puts the flags
        // at offset 1 + 8 = 9.
        const int desc = bytes.indexOf(',', 13 + 8);
        ASSERT_GT(desc, 0);
        EXPECT_EQ(bool(uchar(bytes[desc + 9]) & 0x40), interlaced);
    }

    ASSERT_EQ(p.save(path("alpha.png"), false), QString());
    EXPECT_EQ(qAlpha(QImage(path("alpha.png")).pixel(0, 0)), 0);
    // Saving leaves the frames as read untouched, so revert still brings the solid background
    // back.
    p.revert();
    EXPECT_EQ(qAlpha(p.shown().pixel(0, 0)), 255);
}

TEST_F(ClearPictureFiles, AnimationKeepsEveryFrameAndRefusesPng)
{
    QImage a = logo(), b = logo();
    // The middle frame becomes plain magenta, so it differs from its neighbours and has all 200
    // pixels to clear.
    b.fill(qRgb(255, 0, 255));
    QString error;
    QFile f(path("anim.gif"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Three different delays, so frames that were swapped or given a common delay would show.
    f.write(encodeGif({{a, 200}, {b, 300}, {a, 100}}, {}, &error));
    f.close();

    ClearPicture p;
    ASSERT_EQ(p.load(path("anim.gif")), QString());
    EXPECT_EQ(p.frameCount(), 3);
    p.choose(qRgb(255, 0, 255));
    // Frames one and three have 128 background pixels each and the plain one has 200: 600 - 144 =
    // 456.
    EXPECT_EQ(p.makeChosenTransparent(), 3 * 200 - 2 * 2 * 36);
    // The refusal comes before anything is written, so no file may appear.
    EXPECT_NE(p.save(path("anim.png"), false), QString());
    EXPECT_FALSE(QFile::exists(path("anim.png")));
    ASSERT_EQ(p.save(path("clear.gif"), false), QString());

    const LoadedImage back = loadImageFile(path("clear.gif"), true);
    ASSERT_EQ(back.frames.size(), 3);
    EXPECT_EQ(back.frames[1].delayMs, 300);
    for (const GifFrame& fr : back.frames)
        EXPECT_EQ(qAlpha(fr.image.pixel(0, 0)), 0);
    // This frame follows one that is entirely clear, so its green block must have been stored
    // again and not lost with the frame before.
    EXPECT_EQ(back.frames[2].image.pixel(3, 3), qRgb(0, 160, 0));
}

// The NETSCAPE loop extension's count, or -1 when the file has none.
int loopExtension(const QByteArray& gif)
{
    const qsizetype at = gif.indexOf("NETSCAPE2.0");
    // The 11-byte name is followed by a block size and an id byte, so the count sits at offsets 13
    // and 14, low byte first. Bytes 3 and 0 give 3, and 0 and 1 give 256.
    return at < 0 ? -1 : uchar(gif[at + 13]) | uchar(gif[at + 14]) << 8;
}

// Empty when the file cannot be opened, which loopExtension then reports as -1.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(ClearPictureFiles, AnimationKeepsHowOftenItPlays)
{
    QImage a = logo(), b = logo();
    b.fill(qRgb(255, 0, 255));
    // Covers a file without the extension (-1), a stored count of 0, which means endless play, and
    // a finite count.
    for (const int loops : {-1, 0, 3}) {
        // Adds the loop value to a failure message, since the three rounds share the same lines.
        SCOPED_TRACE(loops);
        QString error;
        QFile f(path("loops.gif"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(encodeGif({{a, 100}, {b, 100}}, GifOptions{false, loops}, &error));
        f.close();
        // Checks the source file first, so a later mismatch points to load or save and not to the
        // way the input was made.
        ASSERT_EQ(loopExtension(fileBytes(path("loops.gif"))), loops);
        ClearPicture p;
        ASSERT_EQ(p.load(path("loops.gif")), QString());
        EXPECT_EQ(p.loopCount(), loops);
        ASSERT_EQ(p.save(path("saved.gif"), false), QString());
        EXPECT_EQ(loopExtension(fileBytes(path("saved.gif"))), loops);
    }
}

TEST_F(ClearPictureFiles, OffersTheSourceFormatAndKeeps16BitPng)
{
    QImage deep(4, 2, QImage::Format_RGBA64);
    // The high and low byte of each colour value differ, so a trip through 8 bits a channel would
    // change them and fail the last comparison.
    deep.fill(QColor::fromRgba64(0x1234, 0x5678, 0x9abc, 0xffff));
    // 0xff00 is not an exact 8-bit level; it rounds to 0xfe. Picking and matching must round
    // alike, or the picked colour would not find its own pixel.
    deep.setPixelColor(0, 0, QColor::fromRgba64(0xff00, 0, 0xff00, 0xffff));
    ASSERT_TRUE(deep.save(path("deep.png")));
    ClearPicture p;
    ASSERT_EQ(p.load(path("deep.png")), QString());
    EXPECT_EQ(p.suggestedSavePath(), path("deep.png"));
    p.choose(*p.colourAt({0, 0}));
    EXPECT_EQ(p.makeChosenTransparent(), 1);
    ASSERT_EQ(p.save(path("out.png"), false), QString());
    const QImage back(path("out.png"));
    // Four channels of 16 bits each; an 8-bit PNG would give 32 or less.
    EXPECT_EQ(back.depth(), 64);
    EXPECT_EQ(back.pixelColor(0, 0).alpha(), 0);
    // A pixel that was not picked must come back with its exact 16-bit values.
    EXPECT_EQ(back.pixelColor(1, 1).rgba64(), QRgba64::fromRgba64(0x1234, 0x5678, 0x9abc, 0xffff));

    ASSERT_EQ(saveImageFile(logo(), path("flat.gif")), QString());
    // The same object is loaded again, so the suggested name must follow the new file and format
    // and not the PNG before it.
    ASSERT_EQ(p.load(path("flat.gif")), QString());
    EXPECT_EQ(p.suggestedSavePath(), path("flat.gif"));
}

TEST_F(ClearPictureFiles, KnowsWhatAGifWouldLose)
{
    ClearPicture p;
    ASSERT_TRUE(logo().save(path("logo.png")));
    ASSERT_EQ(p.load(path("logo.png")), QString());
    EXPECT_EQ(p.gifLosses(), QStringList());
    p.choose(qRgb(255, 0, 255));
    p.makeChosenTransparent(); // fully clear pixels: a GIF holds them
    EXPECT_EQ(p.gifLosses(), QStringList());

    QImage photo(32, 32, QImage::Format_RGB32); // 1024 colours
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            photo.setPixel(x, y, qRgb(x * 8, y * 8, 100));
    ASSERT_TRUE(photo.save(path("photo.png")));
    ASSERT_EQ(p.load(path("photo.png")), QString());
    // The photo is opaque and has 8 bits a channel, so the number of colours is the only loss.
    ASSERT_EQ(p.gifLosses().size(), 1);
    EXPECT_TRUE(p.gifLosses()[0].contains("more than 256 colours"));
    // 255 colours and the transparent entry still fit.
    QImage fits(16, 16, QImage::Format_ARGB32);
    // i fills the 16x16 picture row by row. Pixel 0 is clear and the rest take red 1 to 255, which
    // makes 256 entries, the most a GIF palette holds.
    for (int i = 0; i < 256; ++i)
        fits.setPixel(i % 16, i / 16, i == 0 ? qRgba(0, 0, 0, 0) : qRgb(i, 0, 0));
    ASSERT_TRUE(fits.save(path("fits.png")));
    ASSERT_EQ(p.load(path("fits.png")), QString());
    EXPECT_EQ(p.gifLosses(), QStringList());

    QImage soft = logo().convertToFormat(QImage::Format_ARGB32);
    // One pixel with alpha 100, neither clear nor solid, is enough for the phrase.
    soft.setPixel(0, 0, qRgba(255, 0, 255, 100));
    ASSERT_TRUE(soft.save(path("soft.png")));
    ASSERT_EQ(p.load(path("soft.png")), QString());
    EXPECT_EQ(p.gifLosses(), QStringList{"its partly transparent pixels become fully clear or fully solid"});

    QImage deep(4, 4, QImage::Format_RGBA64);
    // A single opaque colour, so neither the colour count nor soft edges add a phrase and only the
    // depth is left.
    deep.fill(QColor::fromRgba64(0x1234, 0, 0, 0xffff));
    ASSERT_TRUE(deep.save(path("deep16.png")));
    ASSERT_EQ(p.load(path("deep16.png")), QString());
    EXPECT_EQ(p.gifLosses(), QStringList{"its 16 bits a channel become 8"});
}

TEST_F(ClearPictureFiles, RefusesOtherFormatsWithAReason)
{
    ASSERT_TRUE(logo().save(path("photo.jpg"), "JPEG"));
    ClearPicture p;
    const QString error = p.load(path("photo.jpg"));
    // load puts the format name in upper case in its message.
    EXPECT_TRUE(error.contains("JPEG")) << error.toStdString();
    EXPECT_FALSE(p.isLoaded());
    // The refused load stored nothing, so save has no frames to write and must return an error.
    EXPECT_NE(p.save(path("x.gif"), false), QString());

    // An animation cut short to fit in memory would lose its last frames on saving.
    QImage frame(600, 600, QImage::Format_RGB32);
    // A frame takes 600 x 600 x 4 = 1,440,000 bytes, so one fits in the 2 MB allowed below but two
    // do not.
    frame.fill(Qt::red);
    ASSERT_EQ(saveImageFile({{frame, 10}, {frame, 10}, {frame, 10}}, path("long.gif")), QString());
    // The limit applies to the whole process, so it is put back right after the load and before
    // the checks, keeping the other tests unaffected.
    const int before = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(2);
    const QString tooLong = p.load(path("long.gif"));
    QImageReader::setAllocationLimit(before);
    EXPECT_TRUE(tooLong.contains("too large to work on")) << tooLong.toStdString();
    EXPECT_FALSE(p.isLoaded());
}

} // namespace

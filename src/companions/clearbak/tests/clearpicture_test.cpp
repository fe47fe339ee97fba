#include "clearpicture.h"
#include "colourtriplet.h"

#include <QFile>
#include <QTemporaryDir>
#include "qstringprint.h"

#include <gtest/gtest.h>

namespace {

// A 20x10 picture: magenta background with a green block and a blue block.
QImage logo()
{
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(qRgb(255, 0, 255));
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
    EXPECT_EQ(hexTriplet(qRgba(1, 2, 3, 0)), "#010203");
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
    EXPECT_EQ(makeColourTransparent(img, qRgb(255, 0, 255)), 20 * 10 - 2 * 36);
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
    EXPECT_EQ(img.pixel(3, 3), qRgb(0, 160, 0));
    EXPECT_EQ(makeColourTransparent(img, qRgb(255, 0, 255)), 0); // already clear
}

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
    p.choose(*p.colourAt({0, 0}));
    EXPECT_EQ(hexTriplet(*p.chosen()), "#FF00FF");
    EXPECT_GT(p.makeChosenTransparent(), 0);
    EXPECT_TRUE(p.changed());
    // The picked colour is still known where the pixel is already clear.
    EXPECT_EQ(p.colourAt({0, 0}), qRgb(255, 0, 255) & 0xffffff);
    EXPECT_EQ(p.colourAt({20, 0}), std::nullopt);

    for (bool interlaced : {false, true}) {
        const QString out = path(interlaced ? "i.gif" : "p.gif");
        ASSERT_EQ(p.save(out, interlaced), QString());
        ClearPicture back;
        ASSERT_EQ(back.load(out), QString());
        const QImage b = back.shown();
        EXPECT_EQ(qAlpha(b.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(b.pixel(19, 9)), 0);
        EXPECT_EQ(b.pixel(3, 3), qRgb(0, 160, 0));
        EXPECT_EQ(b.pixel(13, 3), qRgb(0, 0, 200));
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Image descriptor after the header, screen descriptor and graphic control extension:
        // its flags byte carries the interlace bit (0x40).
        const QByteArray bytes = f.readAll();
        const int desc = bytes.indexOf(',', 13 + 8);
        ASSERT_GT(desc, 0);
        EXPECT_EQ(bool(uchar(bytes[desc + 9]) & 0x40), interlaced);
    }

    ASSERT_EQ(p.save(path("alpha.png"), false), QString());
    EXPECT_EQ(qAlpha(QImage(path("alpha.png")).pixel(0, 0)), 0);
    p.revert();
    EXPECT_EQ(qAlpha(p.shown().pixel(0, 0)), 255);
}

TEST_F(ClearPictureFiles, AnimationKeepsEveryFrameAndRefusesPng)
{
    QImage a = logo(), b = logo();
    b.fill(qRgb(255, 0, 255));
    QString error;
    QFile f(path("anim.gif"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(encodeGif({{a, 200}, {b, 300}, {a, 100}}, {}, &error));
    f.close();

    ClearPicture p;
    ASSERT_EQ(p.load(path("anim.gif")), QString());
    EXPECT_EQ(p.frameCount(), 3);
    p.choose(qRgb(255, 0, 255));
    EXPECT_EQ(p.makeChosenTransparent(), 3 * 200 - 2 * 2 * 36);
    EXPECT_NE(p.save(path("anim.png"), false), QString());
    EXPECT_FALSE(QFile::exists(path("anim.png")));
    ASSERT_EQ(p.save(path("clear.gif"), false), QString());

    const LoadedImage back = loadImageFile(path("clear.gif"), true);
    ASSERT_EQ(back.frames.size(), 3);
    EXPECT_EQ(back.frames[1].delayMs, 300);
    for (const GifFrame& fr : back.frames)
        EXPECT_EQ(qAlpha(fr.image.pixel(0, 0)), 0);
    EXPECT_EQ(back.frames[2].image.pixel(3, 3), qRgb(0, 160, 0));
}

TEST_F(ClearPictureFiles, RefusesOtherFormatsWithAReason)
{
    ASSERT_TRUE(logo().save(path("photo.jpg"), "JPEG"));
    ClearPicture p;
    const QString error = p.load(path("photo.jpg"));
    EXPECT_TRUE(error.contains("JPEG")) << error.toStdString();
    EXPECT_FALSE(p.isLoaded());
    EXPECT_NE(p.save(path("x.gif"), false), QString());
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagefiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include "qstringprint.h"

#include <gtest/gtest.h>

namespace {

// Tests loading and saving of pictures, on files in temporary folders and on bytes in memory.
// Damaged input is made by producing a good picture and cutting its bytes, so the tests need no
// sample files. Error messages are matched by a fragment and the file's name, which leaves the
// rest of the wording free to change. The decode limit is shared by the whole process, so the test
// that lowers it puts the old value back.
void writeBytes(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Saves a picture to a temporary folder and returns the file's bytes. The file object is declared
// after the folder, so it is closed before the folder is deleted on return.
QByteArray pngBytes(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(qRgba(10, 20, 30, 128));
    QTemporaryDir d;
    const QString p = d.filePath("x.png");
    img.save(p);
    QFile f(p);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST(ImageFiles, EachKindOfBadFileGetsItsOwnMessage)
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("notes.gif"), "this is text, not a picture");
    const QByteArray png = pngBytes(40, 40);
    // The first half still begins with the PNG signature, so this must be reported as a broken
    // picture, unlike the text in notes.gif.
    writeBytes(dir.filePath("cut.png"), png.left(png.size() / 2));
    // The picture suffix on a folder means that the name alone cannot tell the two apart.
    QDir(dir.path()).mkdir("folder.png");
    const struct {
        const char* name;
        const char* says;
    } cases[] = {
        {"missing.gif", "does not exist"},
        {"folder.png", "folder"},
        {"notes.gif", "not a picture"},
        {"cut.png", "damaged"},
    };
    for (const auto& c : cases) {
        const LoadedImage li = loadImageFile(dir.filePath(c.name));
        EXPECT_TRUE(li.frames.isEmpty()) << c.name;
        EXPECT_TRUE(li.error.contains(c.says)) << c.name << ": " << li.error.toStdString();
        EXPECT_TRUE(li.error.contains(c.name)) << li.error.toStdString();
    }
}

TEST(ImageFiles, PngKeepsAlphaAndGifKeepsTransparency)
{
    QTemporaryDir dir;
    QImage img(6, 4, QImage::Format_ARGB32);
    img.fill(qRgb(0, 128, 0));
    // The test pixel has alpha 0 because that is something both formats can hold: a GIF pixel is
    // either opaque or transparent, with nothing in between.
    img.setPixel(2, 1, 0);
    for (const char* name : {"a.png", "a.gif"}) {
        ASSERT_EQ(saveImageFile(img, dir.filePath(name)), QString()) << name;
        const LoadedImage back = loadImageFile(dir.filePath(name));
        ASSERT_TRUE(back.error.isEmpty()) << back.error.toStdString();
        const QImage b = back.image().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(qAlpha(b.pixel(2, 1)), 0) << name;
        EXPECT_EQ(b.pixel(3, 1), qRgb(0, 128, 0)) << name;
        EXPECT_EQ(back.bytes, QFileInfo(dir.filePath(name)).size());
    }
}

TEST(ImageFiles, FailedSaveLeavesTheOldFileAlone)
{
    QTemporaryDir dir;
    const QString old = dir.filePath("keep.txt");
    writeBytes(old, "old contents");
    EXPECT_FALSE(saveImageFile(QImage(2, 2, QImage::Format_RGB32), old).isEmpty()); // no picture suffix
    EXPECT_FALSE(saveImageFile(QImage(), dir.filePath("empty.png")).isEmpty());
    // Suffix and picture are both fine here; what fails is the folder, which does not exist.
    EXPECT_FALSE(saveImageFile(QImage(2, 2, QImage::Format_RGB32), dir.filePath("no/such/dir/a.png")).isEmpty());
    QFile f(old);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old contents"));
    // A refused save must not leave an empty file behind either.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("empty.png")));
}

// Qt shows a GIF that stops early as far as it got; such a file is refused, so a program
// never saves the half picture as if it were whole. A file that lacks only its trailer is whole.
TEST(ImageFiles, AGifThatEndsEarlyIsDamaged)
{
    QTemporaryDir dir;
    QImage img(40, 30, QImage::Format_RGB32);
    // Red follows the column and green the row, so all 1200 pixels differ and the pixel data stays
    // long enough to be cut in a meaningful way.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) % 256));
    ASSERT_EQ(saveImageFile(img, dir.filePath("whole.gif")), QString());
    QFile f(dir.filePath("whole.gif"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray gif = f.readAll();
    // The semicolon is the GIF trailer. Checking it here proves that chopped(1) below removes the
    // trailer and nothing else.
    ASSERT_EQ(gif.back(), ';');
    writeBytes(dir.filePath("cut.gif"), gif.left(gif.size() / 2));
    // 13 bytes are the 6-byte signature and version plus the 7-byte screen descriptor, so the file
    // ends before any frame begins.
    writeBytes(dir.filePath("header.gif"), gif.left(13));
    writeBytes(dir.filePath("notrailer.gif"), gif.chopped(1));
    for (const char* name : {"cut.gif", "header.gif"}) {
        const LoadedImage li = loadImageFile(dir.filePath(name), true);
        EXPECT_TRUE(li.frames.isEmpty()) << name;
        EXPECT_TRUE(li.error.contains("damaged")) << name << ": " << li.error.toStdString();
        EXPECT_TRUE(li.error.contains(name)) << li.error.toStdString();
    }
    for (const char* name : {"whole.gif", "notrailer.gif"}) {
        const LoadedImage li = loadImageFile(dir.filePath(name), true);
        EXPECT_EQ(li.error, QString()) << name;
        EXPECT_EQ(li.image().size(), img.size()) << name;
    }
}

// A JPEG whose EXIF says "turn 90 degrees clockwise to show" (orientation 6).
QByteArray rotatedJpeg(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setPixel(0, 0, qRgb(0, 0, 0));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPEG", 95);
    // The lengths are spelled out because these literals contain zero bytes, at which a QByteArray
    // made from the bare literal would end.
    const QByteArray tiff = QByteArray("MM\0*\0\0\0\x08", 8) + QByteArray("\0\x01", 2) +
                            QByteArray("\x01\x12\0\x03\0\0\0\x01\0\x06\0\0", 12) + QByteArray(4, '\0');
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    // A JPEG segment's length counts its own two bytes but not the marker. Here the payload is 6 +
    // 26 = 32 bytes, so 34 is written, high byte first.
    const int length = int(payload.size()) + 2;
    const QByteArray app1 = QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xff) + payload;
    // The first two bytes are the start-of-image marker, which must stay in front; the Exif
    // segment goes directly after it.
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

TEST(ImageFiles, PhotosAreTurnedAsTheirExifSays)
{
    const LoadedImage li = loadImageData(rotatedJpeg(40, 30), "photo.jpg");
    ASSERT_EQ(li.error, QString());
    // A quarter turn swaps the sides, so 40 x 30 becomes 30 x 40.
    EXPECT_EQ(li.image().size(), QSize(30, 40));
    EXPECT_EQ(li.note, QString());
}

TEST(ImageFiles, APictureOverTheDecodeLimitSaysHowLargeItIs)
{
    const QByteArray png = pngBytes(2000, 1000); // 8 MB decoded
    const int before = QImageReader::allocationLimit();
    // The limit is in megabytes. 2000 x 1000 pixels at 4 bytes each need 8,000,000 bytes, well
    // over 4 MB.
    QImageReader::setAllocationLimit(4);
    const LoadedImage refused = loadImageData(png, "big.png");
    QImageReader::setAllocationLimit(before);
    EXPECT_TRUE(refused.error.contains("\"big.png\": the picture is too large to show (2000 x 1000 pixels, 8 MB"))
        << refused.error.toStdString();

    // An animation stops being read once its frames hold as much as one picture may.
    QImage frame(600, 600, QImage::Format_RGB32); // 1.4 MB a frame
    frame.fill(Qt::red);
    QString error;
    const QByteArray gif = encodeGif({{frame, 10}, {frame, 10}, {frame, 10}}, {}, &error);
    // One frame takes 600 x 600 x 4 = 1,440,000 bytes and fits in 2 MB; two take 2,880,000 and
    // pass it. The second frame is still kept and the third is not read.
    QImageReader::setAllocationLimit(2);
    const LoadedImage cut = loadImageData(gif, "long.gif", true);
    QImageReader::setAllocationLimit(before);
    // Stopping early is not an error: the frames read so far are returned, and the flag and the
    // note report the rest.
    EXPECT_EQ(cut.error, QString());
    EXPECT_EQ(cut.frames.size(), 2);
    EXPECT_FALSE(cut.allFramesRead);
    EXPECT_TRUE(cut.note.contains("Only the first 2 frames")) << cut.note.toStdString();
    EXPECT_TRUE(loadImageData(gif, "long.gif", true).allFramesRead);

    // The programs' own limit: half the memory, never below Qt's 128 MB; 8000 x 8000 fits.
    allowLargePictures();
    EXPECT_GE(QImageReader::allocationLimit(), 128);
    QImageReader::setAllocationLimit(before);
    // The bytes refused at the start load under the restored limit, which shows that the limit
    // alone caused the refusal.
    EXPECT_EQ(loadImageData(png, "big.png").error, QString());
}

TEST(ImageFiles, SaveFormatFollowsTheSuffix)
{
    EXPECT_EQ(saveFormatForPath("a.PNG"), "png");
    EXPECT_EQ(saveFormatForPath("a.jpg"), "jpeg");
    EXPECT_EQ(saveFormatForPath("a.jpeg"), "jpeg");
    EXPECT_EQ(saveFormatForPath("a.gif"), "gif");
    EXPECT_EQ(saveFormatForPath("a.tiff"), "");
    // Without a dot there is no suffix, even if the name itself spells a format.
    EXPECT_EQ(saveFormatForPath("gif"), "");
}

} // namespace

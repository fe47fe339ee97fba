// SPDX-License-Identifier: GPL-3.0-or-later
#include "imagefiles.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <limits>
#include <unistd.h>

namespace {

// Loads pictures from a file or from memory into frames and saves them again, reporting failures
// as messages. Both loading routes end in one decoder, which tests GIF and JPEG data for an early
// end and weighs the size against Qt's process-wide allocation limit, so that limit has to be set
// before the first load. Saving picks the format from the file name and encodes in memory before
// writing, so a failed encoding leaves an existing file untouched.
QString quoted(const QString& path) { return QStringLiteral("\"%1\"").arg(QFileInfo(path).fileName()); }

// Paints the picture over white for formats saved without transparency; one without an alpha
// channel comes back as it is.
QImage flattened(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, image);
    return out;
}

// Qt's GIF reader returns a frame that stops early as if it were whole. Walks the blocks of
// the file: true when they all end inside it (a missing trailer after the last one is forgiven).
bool gifEndsInside(const QByteArray& d)
{
    // Bytes in a colour table: bit 7 says whether there is one, the low three bits its size, so
    // flags 0xF7 give 3 * (2 << 7) = 768 and 0x77 give 0.
    const auto table = [](uchar flags) { return (flags & 0x80) ? 3 * (2 << (flags & 7)) : 0; };
    if (d.size() < 13)
        return false;
    qsizetype i = 13 + table(uchar(d[10]));
    // Steps over length-prefixed sub-blocks up to the zero length that ends them. A length
    // reaching past the data pushes i beyond the end, which stops the loop and gives false.
    const auto subBlocks = [&] {
        while (i < d.size()) {
            const int n = uchar(d[i++]);
            if (n == 0)
                return true;
            i += n;
        }
        return false;
    };
    bool image = false;
    while (i < d.size()) {
        switch (uchar(d[i++])) {
        case 0x3B: // trailer
            return true;
        case 0x21: // extension: label, then data
            if (++i > d.size() || !subBlocks())
                return false;
            break;
        case 0x2C: // image: descriptor, local colours, LZW code size, data
            if (i + 9 > d.size())
                return false;
            i += 9 + table(uchar(d[i + 8]));
            if (++i > d.size() || !subBlocks())
                return false;
            image = true;
            break;
        default:
            return false;
        }
    }
    // Reached without a trailer: accepted if at least one image block was complete.
    return image && i == d.size();
}

// A JPEG whose data stops before its end-of-image marker: Qt shows what arrived and fills the
// rest grey without a word. Trailing zero bytes, and data after the last marker (camera
// trailers), are forgiven.
bool jpegCutShort(const QByteArray& d)
{
    qsizetype end = d.size();
    while (end > 0 && d[end - 1] == '\0')
        --end;
    if (end >= 2 && d[end - 2] == '\xFF' && d[end - 1] == '\xD9')
        return false;
    // With no end marker lastIndexOf gives -1, so a scan starting at 600 makes this true. An
    // embedded thumbnail's end marker does not hide the cut, since it stands before the main scan.
    return d.lastIndexOf("\xFF\xD9") < d.lastIndexOf("\xFF\xDA");
}

// The memory a decoded picture takes, in MB (rounded up).
qint64 decodedMegabytes(const QSize& size, QImage::Format format)
{
    // Formats under 32 bits a pixel count as 32. A 4000 x 3000 picture then takes 48,000,000
    // bytes, which adding 2^20 - 1 before the shift rounds up to 46 MB.
    const int depth = std::max<int>(32, QImage::toPixelFormat(format).bitsPerPixel());
    return (qint64(size.width()) * size.height() * (depth / 8) + (1 << 20) - 1) >> 20;
}

} // namespace

namespace {

// Decodes the picture on the open device; path names it in messages.
LoadedImage readPicture(QIODevice& device, const QString& path, bool allFrames)
{
    LoadedImage out;
    out.bytes = device.size();
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        out.error = QStringLiteral("Cannot open %1: it is not a picture in a format this program reads.")
                        .arg(quoted(path));
        return out;
    }
    out.format = reader.format();
    if (out.format == "gif") {
        // The check reads the device to its end, so it is rewound and set on the reader again,
        // which then begins afresh.
        device.seek(0);
        const bool whole = gifEndsInside(device.readAll());
        device.seek(0);
        reader.setDevice(&device);
        if (!whole) {
            out.error =
                QStringLiteral("Cannot open %1: the picture is damaged (the file ends before the picture does).")
                    .arg(quoted(path));
            return out;
        }
    }
    const QSize size = reader.size();
    const int limit = QImageReader::allocationLimit();
    // Refused before decoding, so the message can give the numbers. A limit of 0 means none, and a
    // size not known in advance skips the test.
    if (size.isValid() && limit > 0) {
        const qint64 mb = decodedMegabytes(size, reader.imageFormat());
        if (mb > limit) {
            out.error = QStringLiteral("Cannot open %1: the picture is too large to show (%2 x %3 pixels, %4 MB; "
                                       "this program may use %5 MB).")
                            .arg(quoted(path))
                            .arg(size.width())
                            .arg(size.height())
                            .arg(mb)
                            .arg(limit);
            return out;
        }
    }
    if (out.format == "jpeg") {
        device.seek(0);
        if (jpegCutShort(device.readAll()))
            out.note = QStringLiteral("The file ends before the picture does: the grey part is missing.");
        device.seek(0);
        reader.setDevice(&device);
    }
    // Qt says -1 for "for ever" and 0 for a file without a loop extension (played once).
    const int loops = reader.loopCount();
    // Translates to the convention of GifOptions, so a loaded animation can be saved with the same
    // count: -1 becomes 0, 0 becomes -1, and 3 stays 3.
    out.loopCount = loops < 0 ? 0 : loops == 0 ? -1 : loops;
    // Every frame is a whole picture: an animation stops being read once its frames hold as
    // much memory as one picture may.
    QImage frame;
    qint64 held = 0;
    while (reader.read(&frame)) {
        out.frames.append({frame, reader.nextImageDelay()});
        if (!allFrames || !reader.supportsAnimation())
            break;
        held += frame.sizeInBytes();
        // Tested after the frame is kept, so the total may pass the limit: with 128 MB and frames
        // of 40 MB, the fourth is the last. canRead keeps an animation that ends right here from
        // being called incomplete.
        if (limit > 0 && held >> 20 >= limit && reader.canRead()) {
            out.allFramesRead = false;
            out.note = QStringLiteral("Only the first %1 frames are shown: the animation is too large to hold.")
                           .arg(out.frames.size());
            break;
        }
    }
    if (out.frames.isEmpty()) {
        out.error = QStringLiteral("Cannot open %1: the picture is damaged or too large (%2).")
                        .arg(quoted(path), reader.errorString());
        return out;
    }
    return out;
}

} // namespace

LoadedImage loadImageFile(const QString& path, bool allFrames)
{
    LoadedImage out;
    const QFileInfo info(path);
    if (!info.exists()) {
        out.error = QStringLiteral("Cannot open %1: the file does not exist.").arg(quoted(path));
        return out;
    }
    if (info.isDir()) {
        out.error = QStringLiteral("Cannot open %1: it is a folder, not a picture.").arg(quoted(path));
        return out;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.error = QStringLiteral("Cannot open %1: %2.").arg(quoted(path), file.errorString());
        return out;
    }
    return readPicture(file, path, allFrames);
}

// The name is used in messages and need not exist on disk.
LoadedImage loadImageData(const QByteArray& bytes, const QString& name, bool allFrames)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readPicture(buffer, name, allFrames);
}

void allowLargePictures()
{
    const qint64 pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 for what it cannot tell; half is then 0 and the clamp raises it to 128 MB.
    // With 16 GB of memory the limit becomes 8192 MB.
    const qint64 half = pages > 0 && pageSize > 0 ? (pages * pageSize / 2) >> 20 : 0;
    QImageReader::setAllocationLimit(int(std::clamp<qint64>(half, 128, std::numeric_limits<int>::max())));
}

// Matches the part after the last dot in either case, so "a.b.JPG" gives jpeg. An empty result
// means the picture cannot be saved under that name.
QByteArray saveFormatForPath(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return "png";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "jpeg";
    if (suffix == QLatin1String("gif"))
        return "gif";
    if (suffix == QLatin1String("bmp"))
        return "bmp";
    return {};
}

// QSaveFile writes to a temporary file that replaces the old one at commit, so returning earlier,
// as after a short write, leaves the old file as it was. An empty string means success.
QString writeFileSafely(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Cannot write %1: %2.").arg(quoted(path), file.errorString());
    if (file.write(data) != data.size() || !file.commit())
        return QStringLiteral("Cannot write %1: %2.").arg(quoted(path), file.errorString());
    return {};
}

QString saveImageFile(const QList<GifFrame>& frames, const QString& path, const GifOptions& gif)
{
    const QByteArray format = saveFormatForPath(path);
    if (format.isEmpty())
        return QStringLiteral("Cannot save %1: give the file name the ending .png, .gif, .jpg or .bmp.")
            .arg(quoted(path));
    if (frames.isEmpty() || frames.first().image.isNull())
        return QStringLiteral("There is no picture to save.");
    QByteArray data;
    if (format == "gif") {
        QString error;
        data = encodeGif(frames, gif, &error);
        if (data.isEmpty())
            return error;
    } else {
        // These formats take the first frame alone. PNG keeps transparency; JPEG and BMP get it
        // painted over white.
        const QImage image = format == "png" ? frames.first().image : flattened(frames.first().image);
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        if (format == "jpeg")
            writer.setQuality(90);
        if (!writer.write(image))
            return QStringLiteral("Cannot save %1: %2.").arg(quoted(path), writer.errorString());
    }
    return writeFileSafely(path, data);
}

QString saveImageFile(const QImage& image, const QString& path, const GifOptions& gif)
{
    return saveImageFile(QList<GifFrame>{{image, 0}}, path, gif);
}

QString openFilter(const QStringList& suffixes)
{
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    QStringList patterns;
    // Suffixes Qt has no reader for are left out. The rest are given in both cases, such as *.png
    // *.PNG, for dialogs that tell them apart.
    for (const QString& s : suffixes)
        if (readable.contains(s.toLatin1()))
            patterns << QStringLiteral("*.") + s << QStringLiteral("*.") + s.toUpper();
    return QStringLiteral("Pictures (%1);;All files (*)").arg(patterns.join(QLatin1Char(' ')));
}

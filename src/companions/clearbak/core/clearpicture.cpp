// SPDX-License-Identifier: GPL-3.0-or-later
#include "clearpicture.h"

#include "colourtriplet.h"
#include "palette.h"

#include <QDir>
#include <QFileInfo>


// Keeps a picture as two frame lists, one as read and one being edited, and carries it from file
// to file. load fills both, makeChosenTransparent edits only the current list, colourAt goes on
// reading the original, and save writes the current list. Errors come back as text, and a failed
// load returns before it touches a member, so the previous picture survives. m_changed is set by
// an edit that hit at least one pixel and cleared by load, revert and a successful save.
QString ClearPicture::load(const QString& path)
{
    LoadedImage li = loadImageFile(path, true);
    if (!li.error.isEmpty())
        return li.error;
    if (!li.allFramesRead)
        return QStringLiteral("\"%1\" is an animation too large to work on here (over %2 frames).")
            .arg(QFileInfo(path).fileName())
            .arg(li.frames.size());
    if (li.format != "gif" && li.format != "png")
        return QStringLiteral("\"%1\" is a %2 picture; this program works on GIF and PNG files.")
            .arg(QFileInfo(path).fileName(), QString::fromLatin1(li.format).toUpper());
    m_path = path;
    m_format = li.format;
    m_original = li.frames;
    // From here on a frame has one of the two formats makeColourTransparent edits directly.
    // Converting before the copy below gives both lists the same format.
    for (GifFrame& f : m_original)
        f.image = f.image.convertToFormat(isDeep(f.image) ? QImage::Format_RGBA64 : QImage::Format_ARGB32);
    // The lists share pixel data until an edit writes to m_current, which detaches it and leaves
    // m_original intact.
    m_current = m_original;
    m_loopCount = li.loopCount;
    m_chosen.reset();
    m_changed = false;
    return {};
}

const QImage& ClearPicture::shown() const
{
    // Static, so the reference returned when nothing is loaded stays valid after the call.
    static const QImage none;
    return m_current.isEmpty() ? none : m_current.first().image;
}

std::optional<QRgb> ClearPicture::colourAt(const QPoint& pos) const
{
    if (m_current.isEmpty() || !m_original.first().image.rect().contains(pos))
        return std::nullopt;
    // The original colour: a pixel already made transparent still names its colour.
    return m_original.first().image.pixel(pos) & 0xffffff;
}

int ClearPicture::makeChosenTransparent()
{
    if (!m_chosen)
        return 0;
    int n = 0;
    for (GifFrame& f : m_current)
        n += makeColourTransparent(f.image, *m_chosen);
    // A second run with the same colour changes 0 pixels, yet the first edit is still unsaved, so
    // the flag must not fall back to false.
    m_changed = m_changed || n > 0;
    return n;
}

QString ClearPicture::save(const QString& path, bool interlaced)
{
    if (m_current.isEmpty())
        return QStringLiteral("Open a picture first.");
    const QByteArray format = saveFormatForPath(path);
    if (format != "gif" && format != "png")
        return QStringLiteral("Save as a .gif or .png file.");
    if (format == "png" && m_current.size() > 1)
        return QStringLiteral("This picture is an animation of %1 frames; PNG holds only one. Save it as GIF to keep "
                              "every frame.")
            .arg(m_current.size());
    const QString error = saveImageFile(m_current, path, GifOptions{interlaced, m_loopCount});
    if (error.isEmpty())
        m_changed = false;
    return error;
}

QString ClearPicture::suggestedSavePath() const
{
    const QFileInfo info(m_path);
    // The suffix follows the format that was read: a GIF named pic.dat is offered as pic.gif.
    const QString suffix = m_format == "png" ? QStringLiteral(".png") : QStringLiteral(".gif");
    return info.dir().filePath(info.completeBaseName() + suffix);
}

QStringList ClearPicture::gifLosses() const
{
    bool manyColours = false, softEdges = false, deep = false;
    for (const GifFrame& f : m_current) {
        manyColours = manyColours || gifColourCount(f.image, 257) > 256;
        deep = deep || isDeep(f.image);
        if (!softEdges && f.image.hasAlphaChannel()) {
            const QImage argb = f.image.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < argb.height() && !softEdges; ++y) {
                const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
                // One pixel with alpha from 1 to 254 settles the question and ends both loops.
                for (int x = 0; x < argb.width() && !softEdges; ++x)
                    softEdges = qAlpha(line[x]) != 0 && qAlpha(line[x]) != 255;
            }
        }
    }
    QStringList losses;
    if (manyColours)
        losses << QStringLiteral("it has more than 256 colours, so similar colours are merged");
    if (softEdges)
        losses << QStringLiteral("its partly transparent pixels become fully clear or fully solid");
    if (deep)
        losses << QStringLiteral("its 16 bits a channel become 8");
    return losses;
}

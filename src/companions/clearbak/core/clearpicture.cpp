// SPDX-License-Identifier: GPL-3.0-or-later
#include "clearpicture.h"

#include "colourtriplet.h"
#include "palette.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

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
    for (GifFrame& f : m_original)
        f.image = f.image.convertToFormat(isDeep(f.image) ? QImage::Format_RGBA64 : QImage::Format_ARGB32);
    m_current = m_original;
    m_loopCount = li.loopCount;
    m_chosen.reset();
    m_changed = false;
    return {};
}

const QImage& ClearPicture::shown() const
{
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
    const QString suffix = m_format == "png" ? QStringLiteral(".png") : QStringLiteral(".gif");
    return info.dir().filePath(info.completeBaseName() + suffix);
}

int ClearPicture::coloursBeyondGif() const
{
    int most = 0;
    for (const GifFrame& f : m_current) {
        const int n = gifColourCount(f.image, 257);
        most = std::max(most, n > 256 ? n : 0);
    }
    return most;
}

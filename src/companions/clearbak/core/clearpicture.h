// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "imagefiles.h"

#include <QString>
#include <QStringList>
#include <optional>

// The picture being worked on: what was read, what it has become, and the chosen colour.
class ClearPicture {
public:
    // Reads a GIF or PNG with every frame; returns an empty string or the reason it failed.
    QString load(const QString& path);
    bool isLoaded() const { return !m_current.isEmpty(); }
    QString path() const { return m_path; }
    const QImage& shown() const;
    int frameCount() const { return int(m_current.size()); }

    // The colour at a pixel of the first frame; nothing outside the picture.
    std::optional<QRgb> colourAt(const QPoint& pos) const;
    void choose(QRgb colour) { m_chosen = colour & 0xffffff; }
    std::optional<QRgb> chosen() const { return m_chosen; }
    // Makes the chosen colour transparent in every frame; returns the pixels changed.
    int makeChosenTransparent();
    void revert()
    {
        m_current = m_original;
        m_changed = false;
    }
    bool changed() const { return m_changed; }

    // Saves as GIF (the transparent index set; interlaced on request) or PNG with alpha.
    QString save(const QString& path, bool interlaced);
    // Where a save goes unless the person picks another name: beside the original, in its
    // format ("gif" or "png").
    QString suggestedSavePath() const;
    QByteArray format() const { return m_format; }
    // What saving as GIF would lose, one phrase each, empty when nothing: more than the 256
    // entries of a GIF palette (colours merged), partly transparent pixels (a GIF pixel is
    // clear or not), 16 bits a channel (a GIF has 8).
    QStringList gifLosses() const;
    // Frames read from a GIF play this often (as GifOptions::loopCount).
    int loopCount() const { return m_loopCount; }

private:
    QString m_path;
    QList<GifFrame> m_original, m_current;
    QByteArray m_format;
    int m_loopCount = 0;
    std::optional<QRgb> m_chosen;
    bool m_changed = false;
};

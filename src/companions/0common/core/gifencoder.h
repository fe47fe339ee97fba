// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

struct GifFrame {
    QImage image; // every frame has the size of the first; alpha < 128 is transparent
    int delayMs = 0;
};

struct GifOptions {
    bool interlaced = false; // for pictures of more than four rows
    // Animations only: 0 repeats for ever, N plays N more times after the first, -1 writes
    // no loop extension (browsers then play the animation once).
    int loopCount = 0;
};

// Encodes the frames as a GIF89a file in memory. Each frame gets its own palette and, when
// it has transparent pixels, a transparent index. The result is decoded once more before it
// is returned, so a caller never writes a file that a viewer cannot read. On failure the
// result is empty and *error says why.
QByteArray encodeGif(const QList<GifFrame>& frames, const GifOptions& options, QString* error);

// Row order of an interlaced GIF: every 8th row from 0, every 8th from 4, every 4th from 2,
// then every 2nd from 1.
QList<int> interlacedRowOrder(int height);

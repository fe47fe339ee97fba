// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include "gifencoder.h"

// One picture read from disk; `frames` holds every frame of an animation (at least one
// when `error` is empty).
struct LoadedImage {
    QList<GifFrame> frames;
    QByteArray format; // as Qt names it: "gif", "png", "jpeg", ...
    qint64 bytes = 0;
    int loopCount = 0; // as GifOptions::loopCount: 0 for ever, -1 the file had no loop extension
    QString error; // empty on success; otherwise a sentence a person can act on
    QString note;  // read, but with something to tell (a JPEG cut short shows grey below the cut)
    bool allFramesRead = true; // false: an animation too large to hold, cut short
    QImage image() const { return frames.isEmpty() ? QImage() : frames.first().image; }
    bool animated() const { return frames.size() > 1; }
};

// Reads a picture with every frame (allFrames) or just the first, turned as its EXIF
// orientation says (as browsers show it). Missing, unreadable, unsupported, damaged and too
// large files each get their own message naming the file.
LoadedImage loadImageFile(const QString& path, bool allFrames = false);
// The same for a picture's bytes in memory; name stands for the file in messages.
LoadedImage loadImageData(const QByteArray& bytes, const QString& name, bool allFrames = false);

// Lets pictures be decoded up to half the machine's memory (Qt's own limit is 128 MB, an
// 8000 x 4000 photo). Called once by each program at start.
void allowLargePictures();

// Formats a save can write, by file name suffix: "png", "jpeg", "gif", "bmp"; empty for others.
QByteArray saveFormatForPath(const QString& path);

// Writes the picture in the format its suffix names (GIF through our encoder, keeping
// transparency; PNG with alpha; JPEG and BMP flattened onto white). The file is replaced
// only once the new contents are complete. Returns an empty string or the reason it failed.
QString saveImageFile(const QList<GifFrame>& frames, const QString& path, const GifOptions& gif = {});
QString saveImageFile(const QImage& image, const QString& path, const GifOptions& gif = {});

// Replaces path's contents with data through a temporary file in the same folder.
QString writeFileSafely(const QString& path, const QByteArray& data);

// "Pictures (*.gif *.png ...)" for the formats this Qt reads among the given suffixes.
QString openFilter(const QStringList& suffixes);

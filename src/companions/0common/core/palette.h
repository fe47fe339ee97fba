// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

// An image reduced to at most 256 colours, one byte per pixel, as GIF stores it.
struct IndexedImage {
    QSize size;
    QList<QRgb> colours;       // opaque colours; the transparent entry, if any, is among them
    int transparentIndex = -1; // -1: no pixel is transparent
    QByteArray pixels;         // width * height indices, row by row
};

// Pixels with alpha below 128 count as transparent and share one index; the others keep
// their colour. Up to maxColours colours (the transparent entry included) the palette is
// exact; above, colours are merged by median cut, so a photograph still fits.
IndexedImage toIndexed(const QImage& image, int maxColours = 256);

// How many palette entries a GIF of the image needs (its opaque colours, and one for all the
// transparent pixels), counted up to stopAt at most.
int gifColourCount(const QImage& image, int stopAt);

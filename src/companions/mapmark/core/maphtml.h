// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "maparea.h"

#include <QList>
#include <QSize>
#include <QString>

// <MAP NAME="name"> with one <AREA SHAPE=... COORDS=... HREF=... ALT=...> line per area
// and </MAP>; an area without HREF is written NOHREF. Values are escaped for attributes.
QString writeMap(const QString& name, const QList<MapArea>& areas);
// <IMG SRC="src" ALT="alt" USEMAP="#name" WIDTH=w HEIGHT=h BORDER=0>; ALT="" when there is
// no text, so the picture is still described (as decoration) for readers without pictures.
QString writeImgTag(const QString& src, const QString& mapName, const QSize& size, const QString& alt = {});
// The IMG tag, then the map, each ending in a line end.
QString writeMapHtml(const QString& src, const QSize& size, const QString& name, const QList<MapArea>& areas,
                     const QString& alt = {});

// A map read back from HTML. Areas whose shape or coordinates make no sense (percentages,
// too few numbers, an unknown shape) are skipped and counted.
struct ReadMap {
    bool found = false; // a MAP element or at least one AREA was there
    QString name;
    QString imageSrc; // SRC of the IMG whose USEMAP names this map, if any
    QString imageAlt; // and its ALT
    QList<MapArea> areas;
    int skipped = 0;
};
// Reads the first MAP of the text (its AREA tags up to </MAP>), or loose AREA tags when
// there is no MAP tag. Tag and attribute names in any case, values quoted or not,
// character references decoded. One pass over the text.
ReadMap readMap(const QString& html);

// A map name from a picture's file name: letters, digits, "-" and "_" kept, others "_".
QString mapNameFor(const QString& imagePath);

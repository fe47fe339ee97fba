// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "maparea.h"
#include "maphtml.h"

#include <QSize>
#include <QString>

// The map being edited: the picture it belongs to, its name, its areas and the selection.
class MapDocument {
public:
    void setImage(const QString& path, const QSize& size);
    QString imagePath() const { return m_imagePath; }
    QSize imageSize() const { return m_size; }
    bool hasImage() const { return m_size.isValid() && !m_size.isEmpty(); }

    QString name() const { return m_name; }
    void setName(const QString& name);
    // The picture's own ALT text, written on its IMG tag.
    QString imageAlt() const { return m_imageAlt; }
    void setImageAlt(const QString& alt);

    const QList<MapArea>& areas() const { return m_areas; }
    int selected() const { return m_selected; }
    void select(int index);
    // Adds an area (if usable) and selects it; returns its index or -1.
    int add(const MapArea& area);
    void removeSelected();
    void replaceSelected(const MapArea& area); // keeps HREF and ALT, ignores unusable shapes
    void setHref(const QString& href);
    void setAlt(const QString& alt);
    void moveSelected(const QPoint& delta);
    void resizeSelected(int dw, int dh);
    // An area of the given shape in the middle of the picture, a quarter of its size.
    MapArea defaultArea(AreaShape shape) const;

    // The IMG tag and map; src is the picture's path as seen from folder (empty: the bare
    // file name, for a page in the picture's folder).
    QString html(const QString& folder = QString()) const;
    // Takes the areas (and the name, if it has one, and the picture's ALT) of a map read from
    // HTML. A map read from a file is that file's contents, so it counts as saved (fromFile);
    // one pasted is not saved anywhere yet.
    void takeMap(const ReadMap& map, bool fromFile = false);

    bool modified() const { return m_modified; }
    void setSaved() { m_modified = false; }

private:
    QString m_imagePath;
    QSize m_size;
    QString m_name = QStringLiteral("map");
    QString m_imageAlt;
    QList<MapArea> m_areas;
    int m_selected = -1;
    bool m_modified = false;
};

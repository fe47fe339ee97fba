// SPDX-License-Identifier: GPL-3.0-or-later
#include "mapdocument.h"

#include <QDir>
#include <QFileInfo>

// Keeps the areas being edited together with a selected index and a modified flag. Moving and
// resizing compute a new shape with the free area functions and hand it to replaceSelected, which
// refuses unusable shapes and preserves the link texts. The selection is either -1 or a valid
// index, restored by each method that changes the list. Editing methods raise the flag only when
// something really changed.
void MapDocument::setImage(const QString& path, const QSize& size)
{
    m_imagePath = path;
    m_size = size;
    m_name = mapNameFor(path);
    m_imageAlt.clear();
    // Areas are in the pixels of the previous picture, so they go, and the selection with them.
    m_areas.clear();
    m_selected = -1;
    m_modified = false;
}

void MapDocument::setName(const QString& name)
{
    // Trimming comes before the comparison, so added blanks alone don't count as a change.
    const QString n = name.trimmed();
    if (n != m_name) {
        m_name = n;
        m_modified = true;
    }
}

void MapDocument::setImageAlt(const QString& alt)
{
    if (alt != m_imageAlt) {
        m_imageAlt = alt;
        m_modified = true;
    }
}

void MapDocument::select(int index) { m_selected = index >= 0 && index < int(m_areas.size()) ? index : -1; }

int MapDocument::add(const MapArea& area)
{
    if (!isUsable(area))
        return -1;
    m_areas.append(area);
    m_selected = int(m_areas.size()) - 1;
    m_modified = true;
    return m_selected;
}

void MapDocument::removeSelected()
{
    if (m_selected < 0)
        return;
    m_areas.removeAt(m_selected);
    // The index now points at the area that followed the removed one. Removing the last of three
    // moves it from 2 to 1, and removing the only area gives -1.
    m_selected = std::min(m_selected, int(m_areas.size()) - 1);
    m_modified = true;
}

void MapDocument::replaceSelected(const MapArea& area)
{
    if (m_selected < 0 || !isUsable(area))
        return;
    MapArea a = area;
    // The link texts are copied before comparing, so a shape that arrives without them still
    // equals the old area if its geometry is the same.
    a.href = m_areas[m_selected].href;
    a.alt = m_areas[m_selected].alt;
    if (!(a == m_areas[m_selected])) {
        m_areas[m_selected] = a;
        m_modified = true;
    }
}

void MapDocument::setHref(const QString& href)
{
    if (m_selected >= 0 && m_areas[m_selected].href != href) {
        m_areas[m_selected].href = href;
        m_modified = true;
    }
}

void MapDocument::setAlt(const QString& alt)
{
    if (m_selected >= 0 && m_areas[m_selected].alt != alt) {
        m_areas[m_selected].alt = alt;
        m_modified = true;
    }
}

void MapDocument::moveSelected(const QPoint& delta)
{
    if (m_selected >= 0)
        replaceSelected(movedBy(m_areas[m_selected], delta, m_size));
}

void MapDocument::resizeSelected(int dw, int dh)
{
    // A rectangle shrunk to one pixel a side is not usable, so replaceSelected leaves the old one
    // in place.
    if (m_selected >= 0)
        replaceSelected(resizedBy(m_areas[m_selected], dw, dh));
}

MapArea MapDocument::defaultArea(AreaShape shape) const
{
    // The minimum of 4 keeps the shapes usable in a tiny picture. For 400 x 300, w is 100, h is 75
    // and the rectangle runs from (150,113) to (250,187).
    const int w = std::max(4, m_size.width() / 4), h = std::max(4, m_size.height() / 4);
    const QPoint c(m_size.width() / 2, m_size.height() / 2);
    switch (shape) {
    case AreaShape::Rect:
        return MapArea::rect(c - QPoint(w / 2, h / 2), c + QPoint(w / 2, h / 2));
    case AreaShape::Circle:
        return MapArea::circle(c, std::min(w, h) / 2);
    case AreaShape::Polygon:
        return MapArea::polygon({c + QPoint(0, -h / 2), c + QPoint(w / 2, h / 2), c + QPoint(-w / 2, h / 2)});
    case AreaShape::Default:
        return MapArea::rest();
    }
    return {};
}

QString MapDocument::html(const QString& folder) const
{
    const QString src = folder.isEmpty() ? QFileInfo(m_imagePath).fileName()
                                         : QDir(folder).relativeFilePath(QFileInfo(m_imagePath).absoluteFilePath());
    return writeMapHtml(src, m_size, m_name, m_areas, m_imageAlt);
}

void MapDocument::takeMap(const ReadMap& map, bool fromFile)
{
    m_areas = map.areas;
    if (!map.name.trimmed().isEmpty())
        m_name = map.name.trimmed();
    // A picture found with an empty ALT clears the text; a map that came without its picture
    // leaves it alone.
    if (!map.imageSrc.isEmpty() || !map.imageAlt.isEmpty())
        m_imageAlt = map.imageAlt;
    m_selected = m_areas.isEmpty() ? -1 : 0;
    m_modified = !fromFile;
}

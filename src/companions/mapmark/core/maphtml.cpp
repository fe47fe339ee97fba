// SPDX-License-Identifier: GPL-3.0-or-later
#include "maphtml.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// Writes an image map as HTML and reads one back from pages of uneven quality. For writing,
// writeMapHtml puts the picture's tag before the map, and names, links and texts pass through
// escaped. For reading, readMap scans for tags, readTag splits each into upper-case names and
// decoded values, and parseArea turns an AREA into a MapArea or rejects it. One position runs
// through the whole scan and must move forward at every step.
QString escaped(const QString& v)
{
    QString out;
    out.reserve(v.size());
    for (const QChar c : v) {
        // One pass over the source characters means an inserted '&' is not escaped again. Single
        // quotes can stay, because the writers put values in double quotes.
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The number order is the one parseArea expects: x,y pairs, then a circle's radius, so centre
// (50,40) with radius 10 gives "50,40,10".
QString coords(const MapArea& a)
{
    QStringList n;
    for (const QPoint& p : a.points)
        n << QString::number(p.x()) << QString::number(p.y());
    if (a.shape == AreaShape::Circle)
        n << QString::number(a.radius);
    return n.join(QLatin1Char(','));
}

// Lower-cased, these words are among the shape names parseArea accepts, so a written map can be
// read back.
const char* shapeName(AreaShape s)
{
    switch (s) {
    case AreaShape::Rect:
        return "RECT";
    case AreaShape::Circle:
        return "CIRCLE";
    case AreaShape::Polygon:
        return "POLY";
    case AreaShape::Default:
        return "DEFAULT";
    }
    return "RECT";
}

QString decodeEntities(const QString& v)
{
    if (!v.contains(QLatin1Char('&')))
        return v;
    static const QHash<QString, QString> named{{"amp", "&"},  {"quot", "\""}, {"lt", "<"},
                                               {"gt", ">"},   {"apos", "'"},  {"nbsp", QString(QChar(0xa0))}};
    // The longest reference understood ("&#x10ffff;", "&nbsp;") is ten characters from '&'
    // to ';': the ';' is looked for only that far, so a value full of '&' stays linear.
    constexpr qsizetype longestReference = 10;
    QString out;
    qsizetype i = 0;
    while (i < v.size()) {
        qsizetype semi = -1;
        if (v.at(i) == QLatin1Char('&')) {
            const qsizetype last = std::min(v.size() - 1, i + longestReference);
            for (qsizetype j = i + 1; j <= last && semi < 0; ++j)
                if (v.at(j) == QLatin1Char(';'))
                    semi = j;
        }
        // A reference that is not understood, or an '&' with no ';' near it, falls through to the
        // end of the loop. Only the '&' is copied there, so a valid reference just after it is
        // still found.
        if (semi > i) {
            const QString ref = v.mid(i + 1, semi - i - 1);
            bool ok = false;
            uint code = 0;
            // Both "#65" and "#x41" give code 65, the letter A. If the digits don't parse, ok
            // stays false.
            if (ref.startsWith(QLatin1String("#x")) || ref.startsWith(QLatin1String("#X")))
                code = ref.mid(2).toUInt(&ok, 16);
            else if (ref.startsWith(QLatin1Char('#')))
                code = ref.mid(1).toUInt(&ok, 10);
            // Zero, surrogate halves and codes beyond Unicode are not characters, so such
            // references stay as literal text.
            if (ok && code > 0 && code <= 0x10ffff && !(code >= 0xd800 && code <= 0xdfff)) {
                out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
                i = semi + 1;
                continue;
            }
            // The table's keys are lower case, so upper-case spellings match too.
            if (const auto it = named.constFind(ref.toLower()); it != named.cend()) {
                out += it.value();
                i = semi + 1;
                continue;
            }
        }
        out += v.at(i++);
    }
    return out;
}

// Attribute values are held with entities decoded; an attribute without a value, such as NOHREF,
// has an empty string.
struct Tag {
    QString name; // upper case; "/MAP" for an end tag
    QHash<QString, QString> attributes; // upper-case names
};

// Reads the tag starting at html[pos] == '<'; pos ends after its '>'.
Tag readTag(const QString& html, qsizetype& pos)
{
    Tag t;
    const qsizetype n = html.size();
    qsizetype i = pos + 1;
    auto skipSpace = [&] {
        while (i < n && html.at(i).isSpace())
            ++i;
    };
    const qsizetype nameStart = i;
    if (i < n && html.at(i) == QLatin1Char('/'))
        ++i;
    while (i < n && (html.at(i).isLetterOrNumber() || html.at(i) == QLatin1Char('!')))
        ++i;
    t.name = html.mid(nameStart, i - nameStart).toUpper();
    // Quoted values are consumed whole inside the loop, so a '>' between quotes does not end the
    // tag.
    while (i < n && html.at(i) != QLatin1Char('>')) {
        skipSpace();
        const qsizetype a = i;
        while (i < n && !html.at(i).isSpace() && html.at(i) != QLatin1Char('=') && html.at(i) != QLatin1Char('>'))
            ++i;
        const QString attr = html.mid(a, i - a).toUpper();
        skipSpace();
        QString value;
        if (i < n && html.at(i) == QLatin1Char('=')) {
            ++i;
            skipSpace();
            if (i < n && (html.at(i) == QLatin1Char('"') || html.at(i) == QLatin1Char('\''))) {
                const QChar q = html.at(i++);
                const qsizetype end = html.indexOf(q, i);
                // A quote that is never closed takes the rest of the text as its value, which also
                // ends the scan in readMap.
                const qsizetype stop = end < 0 ? n : end;
                value = html.mid(i, stop - i);
                i = end < 0 ? n : end + 1;
            } else {
                const qsizetype v = i;
                // An unquoted value stops only at a space or '>', so the slashes of a path remain
                // part of it.
                while (i < n && !html.at(i).isSpace() && html.at(i) != QLatin1Char('>'))
                    ++i;
                value = html.mid(v, i - v);
            }
        }
        // The first of two attributes with the same name wins, and the lone slash of a
        // self-closing tag is dropped.
        if (!attr.isEmpty() && attr != QLatin1String("/") && !t.attributes.contains(attr))
            t.attributes.insert(attr, decodeEntities(value));
        if (a == i && i < n && html.at(i) != QLatin1Char('>'))
            ++i; // a stray character; never stand still
    }
    pos = i < n ? i + 1 : n;
    return t;
}

// Writes to out only on success; on false, readMap counts the area as skipped.
bool parseArea(const Tag& t, MapArea* out)
{
    // A missing SHAPE means a rectangle, as in HTML.
    const QString shape = t.attributes.value(QStringLiteral("SHAPE"), QStringLiteral("rect")).trimmed().toLower();
    const QString text = t.attributes.value(QStringLiteral("COORDS"));
    if (shape == QLatin1String("default")) {
        MapArea a = MapArea::rest(); // any COORDS mean nothing for it
        a.href = t.attributes.value(QStringLiteral("HREF"));
        a.alt = t.attributes.value(QStringLiteral("ALT"));
        *out = a;
        return true;
    }
    // Percentages depend on the displayed size, while a MapArea holds picture pixels.
    if (text.contains(QLatin1Char('%')))
        return false;
    QList<int> n;
    // Commas, blanks or any mix of them separate numbers, and doubled separators add no empty
    // entry.
    for (const QString& part : text.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts)) {
        bool ok = false;
        const double d = part.toDouble(&ok);
        // Fractions are accepted and rounded, so 10.6 becomes 11. Magnitudes over a million are
        // refused, leaving room in an int for later pixel sums.
        if (!ok || std::abs(d) > 1e6)
            return false;
        n << int(std::lround(d));
    }
    MapArea a;
    if (shape == QLatin1String("rect") || shape == QLatin1String("rectangle")) {
        if (n.size() != 4)
            return false;
        a = MapArea::rect({n[0], n[1]}, {n[2], n[3]});
    } else if (shape == QLatin1String("circle") || shape == QLatin1String("circ")) {
        // A negative radius is refused here because circle() would quietly turn it into 0.
        if (n.size() != 3 || n[2] < 0)
            return false;
        a = MapArea::circle({n[0], n[1]}, n[2]);
    } else if (shape == QLatin1String("poly") || shape == QLatin1String("polygon")) {
        // Six numbers make the minimum of three vertices; an odd count would leave an x without
        // its y.
        if (n.size() < 6 || n.size() % 2)
            return false;
        QList<QPoint> pts;
        for (int i = 0; i + 1 < int(n.size()); i += 2)
            pts << QPoint(n[i], n[i + 1]);
        a = MapArea::polygon(pts);
    } else {
        return false;
    }
    a.href = t.attributes.value(QStringLiteral("HREF"));
    a.alt = t.attributes.value(QStringLiteral("ALT"));
    *out = a;
    return true;
}

} // namespace

QString writeMap(const QString& name, const QList<MapArea>& areas)
{
    QString out = QStringLiteral("<MAP NAME=\"%1\">\n").arg(escaped(name));
    for (const MapArea& a : areas) {
        // The default area has no points, so it is written without COORDS.
        out += a.shape == AreaShape::Default
                   ? QStringLiteral("<AREA SHAPE=\"DEFAULT\" ")
                   : QStringLiteral("<AREA SHAPE=\"%1\" COORDS=\"%2\" ").arg(QLatin1String(shapeName(a.shape)), coords(a));
        // An area without a link is marked NOHREF. Reading it back finds no HREF and gives an
        // empty href again.
        out += a.href.isEmpty() ? QStringLiteral("NOHREF") : QStringLiteral("HREF=\"%1\"").arg(escaped(a.href));
        out += QStringLiteral(" ALT=\"%1\">\n").arg(escaped(a.alt));
    }
    out += QLatin1String("</MAP>\n");
    return out;
}

QString writeImgTag(const QString& src, const QString& mapName, const QSize& size, const QString& alt)
{
    // The '#' makes USEMAP a reference to the NAME that writeMap writes; both are escaped the same
    // way, so they agree.
    return QStringLiteral("<IMG SRC=\"%1\" ALT=\"%2\" USEMAP=\"#%3\" WIDTH=%4 HEIGHT=%5 BORDER=0>")
        .arg(escaped(src), escaped(alt), escaped(mapName))
        .arg(size.width())
        .arg(size.height());
}

QString writeMapHtml(const QString& src, const QSize& size, const QString& name, const QList<MapArea>& areas,
                     const QString& alt)
{
    return writeImgTag(src, name, size, alt) + QLatin1Char('\n') + writeMap(name, areas);
}

ReadMap readMap(const QString& html)
{
    ReadMap r;
    // A picture may stand before or after its map, so pictures are collected by map name and
    // looked up once the scan is over.
    QHash<QString, QString> imageForMap, altForMap; // USEMAP name -> SRC, ALT
    bool inMap = false, mapDone = false;
    qsizetype pos = 0;
    while (true) {
        pos = html.indexOf(QLatin1Char('<'), pos);
        if (pos < 0)
            break;
        if (html.mid(pos, 4) == QLatin1String("<!--")) {
            // Tags inside a comment are ignored, and a comment that never closes ends the scan.
            const qsizetype end = html.indexOf(QLatin1String("-->"), pos + 4);
            if (end < 0)
                break;
            pos = end + 3;
            continue;
        }
        if (pos + 1 >= html.size() || !(html.at(pos + 1).isLetter() || html.at(pos + 1) == QLatin1Char('/'))) {
            ++pos; // a bare "<" in text, not a tag
            continue;
        }
        const Tag t = readTag(html, pos);
        if (t.name == QLatin1String("IMG")) {
            QString use = t.attributes.value(QStringLiteral("USEMAP")).trimmed();
            if (use.startsWith(QLatin1Char('#')))
                use.remove(0, 1);
            // When several pictures use the same map, the first one supplies SRC and ALT.
            if (!use.isEmpty() && !imageForMap.contains(use)) {
                imageForMap.insert(use, t.attributes.value(QStringLiteral("SRC")));
                altForMap.insert(use, t.attributes.value(QStringLiteral("ALT")));
            }
        } else if (mapDone) {
            // Later maps are ignored, but the scan goes on because the picture's tag may still
            // follow.
            continue;
        } else if (t.name == QLatin1String("MAP")) {
            // This also ends a map whose end tag is missing: a new MAP tag after areas were read
            // stops the collecting, while one that comes before any area was read takes over, name
            // included.
            if (r.found && !r.areas.isEmpty())
                mapDone = true; // loose areas came first; keep them
            else {
                inMap = true;
                r.found = true;
                r.name = t.attributes.value(QStringLiteral("NAME"));
            }
        } else if (t.name == QLatin1String("/MAP")) {
            // An end tag with no open map is ignored, so a map further on can still be read.
            if (inMap)
                mapDone = true;
            inMap = false;
        } else if (t.name == QLatin1String("AREA")) {
            // Set even if the area turns out unreadable, so a map with only bad areas differs from
            // no map at all.
            r.found = true;
            MapArea a;
            if (parseArea(t, &a))
                r.areas.append(a);
            else
                ++r.skipped;
        }
    }
    // Without a matching picture both stay empty, which tells MapDocument::takeMap to keep its ALT
    // text.
    r.imageSrc = imageForMap.value(r.name);
    r.imageAlt = altForMap.value(r.name);
    return r;
}

QString mapNameFor(const QString& imagePath)
{
    QString base = QFileInfo(imagePath).completeBaseName();
    // Other characters, accented letters included, become underscores one for one: "my
    // site.v2.png" gives "my_site_v2".
    for (QChar& c : base)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-') && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    // A file name with nothing before its only dot leaves an empty base, and a map needs a name
    // for USEMAP to refer to.
    return base.isEmpty() ? QStringLiteral("map") : base;
}

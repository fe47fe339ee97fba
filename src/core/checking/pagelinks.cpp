// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagelinks.h"

#include "pageattributes.h"

namespace {

// Sorts the attributes that PageAttributes::scan reports into two collections: addresses become
// links, kept in scan order with their byte range, and anchor names go into a set, where
// duplicates merge. Names are compared without regard to case.
bool is(const QByteArray& name, const char* word)
{
    return name.compare(word, Qt::CaseInsensitive) == 0;
}

bool isLinkAttribute(const QByteArray& name)
{
    for (const char* n : {"href", "src", "background", "action", "usemap"})
        if (is(name, n))
            return true;
    return false;
}

QString decodedValue(const QByteArray& raw)
{
    // The one entity that matters in addresses; others stay as written.
    QString v = QString::fromUtf8(raw).trimmed();
    // One pass only: "&amp;amp;" becomes "&amp;", not "&".
    v.replace(QLatin1String("&amp;"), QLatin1String("&"), Qt::CaseInsensitive);
    return v;
}

} // namespace

PageLinks readPageLinks(const QByteArray& utf8)
{
    PageLinks out;
    PageAttributes::scan(utf8, [&](const PageAttributes::Attribute& a) {
        // A bare HREF is no link, but an empty quoted one is listed, with length 0.
        if (!a.hasValue)
            return;
        if (isLinkAttribute(a.name))
            out.links.push_back({a.tag, a.name, decodedValue(a.value), a.valueStart, a.value.size()});
        else if (namesAnchor(a))
            out.anchors.insert(decodedValue(a.value));
    });
    return out;
}

bool namesAnchor(const PageAttributes::Attribute& a)
{
    return is(a.name, "id") || (is(a.name, "name") && (is(a.tag, "a") || is(a.tag, "map")));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "htmldata.h"

#include "htmldatatext.h"

namespace {

QStringList words(const QString& s)
{
    return s.split(u' ', Qt::SkipEmptyParts);
}

} // namespace

// The built-in text is parsed once, on first use, and shared from then on. If it does not parse, a
// build with assertions stops with the offending line, and one without them goes on with empty
// data.
const HtmlData& HtmlData::instance()
{
    static const HtmlData data = [] {
        QString error;
        std::optional<HtmlData> parsed = parse(QString::fromUtf8(htmlDataText()), &error);
        Q_ASSERT_X(parsed, "HtmlData", qPrintable(error));
        return parsed ? *parsed : HtmlData();
    }();
    return data;
}

// Parsing is all or nothing: the first bad line ends it, and error, when given, receives that line
// with its number counted from 1. Blank lines and lines starting with "#" are skipped but still
// counted.
std::optional<HtmlData> HtmlData::parse(const QString& text, QString* error)
{
    HtmlData d;
    const QStringList lines = text.split(u'\n');
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const int blank = line.indexOf(u' ');
        // Without a blank, left(-1) returns the whole line, so a keyword standing alone is still
        // recognised.
        const QString keyword = line.left(blank);
        const QString rest = blank < 0 ? QString() : line.mid(blank + 1);
        // Two fields and the description, which may hold ";" itself.
        QStringList fields = rest.split(u';');
        if (fields.size() > 3)
            fields = fields.mid(0, 2) << QStringList(fields.mid(2)).join(u';');
        bool ok = true;
        // An element or attribute line with fewer than three fields matches no branch but the
        // last, which rejects it.
        if (keyword == u"element" && fields.size() == 3) {
            const QStringList head = words(fields[0]);
            // The first word is the name and the others are flags. A name given twice is an error.
            ok = !head.isEmpty() && !d.m_elementIndex.contains(head[0]);
            if (ok) {
                Element e;
                e.name = head[0];
                for (const QString& flag : head.mid(1)) {
                    // An unknown flag only clears ok here. The element is still stored below,
                    // which does no harm because the whole result is then dropped.
                    if (flag == u"block") e.block = true;
                    else if (flag == u"inline") e.block = false;
                    else if (flag == u"void") e.isVoid = true;
                    else if (flag == u"optend") e.optionalEnd = true;
                    else if (flag == u"raw") e.rawText = true;
                    else if (flag == u"html4") e.inCurrentHtml = false;
                    else if (flag == u"new") e.inHtml4 = false;
                    else if (flag == u"legacy") e.inHtml4 = false, e.inCurrentHtml = false;
                    else ok = false;
                }
                e.attributes = words(fields[1]);
                e.description = fields[2].trimmed();
                // The index is taken before the push, so it is the position the element is about
                // to get. Keys are stored as written while element() looks up in lower case, so
                // names in the data must be lower case.
                d.m_elementIndex.insert(e.name, int(d.m_elements.size()));
                d.m_elements.push_back(e);
            }
        } else if (keyword == u"attribute" && fields.size() == 3) {
            Attribute a;
            const QString head = fields[0].trimmed();
            // The part behind "@" limits the entry to certain elements: "align@td th" gives the
            // name align for td and th. Without "@" the list stays empty and the entry holds for
            // every element.
            const int at = head.indexOf(u'@');
            a.name = at < 0 ? head : head.left(at);
            if (at >= 0)
                a.elements = words(head.mid(at + 1));
            const QStringList values = words(fields[1]);
            // The words text, url and color choose a kind only when they stand alone; any other
            // list is taken as the permitted values.
            if (values == QStringList{"text"}) a.kind = ValueKind::Text;
            else if (values == QStringList{"url"}) a.kind = ValueKind::Url;
            else if (values == QStringList{"color"}) a.kind = ValueKind::Color;
            else a.kind = ValueKind::Enumerated, a.values = values;
            a.description = fields[2].trimmed();
            // A "!" at the end of the description marks the attribute as obsolete and is not part
            // of the text shown.
            a.obsolete = a.description.endsWith(u'!');
            if (a.obsolete)
                a.description.chop(1);
            ok = !a.name.isEmpty() && !values.isEmpty();
            QList<int>& entries = d.m_attributeIndex[a.name];
            // Two entries of one name must differ in their element lists. This also refuses a
            // second general entry, as both lists would be empty.
            for (int i : entries)
                ok = ok && d.m_attributes[size_t(i)].elements != a.elements;
            // Entries for named elements are looked at before the general one.
            if (a.elements.isEmpty())
                entries.append(int(d.m_attributes.size()));
            else
                entries.prepend(int(d.m_attributes.size()));
            d.m_attributes.push_back(a);
        } else if (keyword == u"global" || keyword == u"events") {
            d.m_global += words(rest);
        } else if (keyword == u"colour") {
            const QStringList w = words(rest);
            ok = w.size() == 2;
            if (ok)
                d.m_colours.push_back({w[0], w[1]});
        } else if (keyword == u"entity") {
            const QStringList w = words(rest);
            // toUInt() sets ok only when there are two words, so the count is tested again below.
            // Code point 0 is refused.
            const uint cp = w.size() == 2 ? w[1].toUInt(&ok) : 0;
            ok = ok && w.size() == 2 && cp > 0;
            if (ok)
                d.m_entities.push_back({w[0], char32_t(cp)});
        } else {
            ok = false;
        }
        if (!ok) {
            if (error)
                *error = QStringLiteral("line %1: %2").arg(n + 1).arg(line);
            return std::nullopt;
        }
    }
    return d;
}

const HtmlData::Element* HtmlData::element(const QString& name) const
{
    const auto it = m_elementIndex.constFind(name.toLower());
    return it == m_elementIndex.cend() ? nullptr : &m_elements[size_t(*it)];
}

// The element's own attributes come first, then the global ones not already listed. An unknown
// element gets just the global ones.
QStringList HtmlData::attributesOf(const QString& name) const
{
    QStringList out;
    if (const Element* e = element(name))
        out = e->attributes;
    for (const QString& g : m_global)
        if (!out.contains(g))
            out << g;
    return out;
}

const HtmlData::Attribute* HtmlData::attribute(const QString& elementName, const QString& name) const
{
    const auto it = m_attributeIndex.constFind(name.toLower());
    if (it == m_attributeIndex.cend())
        return nullptr;
    const QString e = elementName.toLower();
    // The first fitting entry wins, which relies on parse() putting the general entry last. A name
    // that exists only for other elements gives null.
    for (int i : *it) {
        const Attribute& a = m_attributes[size_t(i)];
        if (a.elements.isEmpty() || a.elements.contains(e))
            return &a;
    }
    return nullptr;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "completionlist.h"

#include "htmldata.h"

#include <QUrl>

namespace {

QString inCase(const QString& name, bool upper)
{
    return upper ? name.toUpper() : name.toLower();
}

// An empty prefix matches every candidate, so the full list appears before anything is typed.
bool matches(const QString& candidate, const QString& prefix)
{
    return candidate.startsWith(prefix, Qt::CaseInsensitive);
}

// A value as written: in the quotes already typed, or in new double quotes.
CompletionItem valueItem(const CompletionContext& c, const QString& value, const QString& description)
{
    CompletionItem item{value, value, 0, description, false};
    // The replaced text starts behind a quote that is already typed, so the bare value is enough
    // there. An unquoted value gets both quotes, and with caretBack 0 the caret ends behind the
    // closing one.
    if (c.quote.isNull()) {
        item.insert = u'"' + value + u'"';
    }
    return item;
}

void addElements(std::vector<CompletionItem>& out, const CompletionContext& c, const HtmlData& d, bool end)
{
    for (const HtmlData::Element& e : d.elements()) {
        // Void elements have no end tag, so they are left out when end tags are listed.
        if (!matches(e.name, c.prefix) || (end && e.isVoid))
            continue;
        const QString name = inCase(e.name, c.upperCase);
        out.push_back({name, end ? name + u'>' : name, 0, e.description, !e.inCurrentHtml});
    }
}

void addValues(std::vector<CompletionItem>& out, const CompletionContext& c, const HtmlData& d,
               const CompletionExtras& extras)
{
    // The lookup takes the element into account, since the same attribute name can have different
    // values on different elements. An unknown attribute gives an empty list.
    const HtmlData::Attribute* a = d.attribute(c.element, c.attribute);
    if (!a)
        return;
    switch (a->kind) {
    case HtmlData::ValueKind::Enumerated:
        for (const QString& v : a->values)
            if (matches(v, c.prefix))
                out.push_back(valueItem(c, c.upperCase ? v.toUpper() : v, a->description));
        break;
    case HtmlData::ValueKind::Color:
        // Names, or after "#" the same colours as hexadecimal triplets.
        if (c.prefix.startsWith(u'#')) {
            // A lone "#" also gets an entry that shows the expected form. Taking it writes "#"
            // back without adding quotes, so the digits can still be typed behind it.
            if (c.prefix.size() == 1) {
                CompletionItem hex{QStringLiteral("#RRGGBB"), QStringLiteral("#"), 0,
                                   QStringLiteral("A colour as red, green and blue in hexadecimal"), false};
                out.push_back(hex);
            }
            for (const HtmlData::Colour& colour : d.colours())
                if (matches(colour.hex, c.prefix))
                    out.push_back(valueItem(c, colour.hex, colour.name));
        } else {
            for (const HtmlData::Colour& colour : d.colours())
                if (matches(colour.name, c.prefix))
                    out.push_back(valueItem(c, c.upperCase ? colour.name.toUpper() : colour.name, colour.hex));
        }
        break;
    case HtmlData::ValueKind::Url:
        // Only anchors are offered after "#", and each is compared with the sign put in front:
        // "#to" finds the anchor "top" as "#top".
        if (c.prefix.startsWith(u'#')) {
            for (const QString& anchor : extras.anchors)
                if (matches(u'#' + anchor, c.prefix))
                    out.push_back(valueItem(c, u'#' + anchor, QStringLiteral("A place in this page")));
        } else {
            for (const QString& path : extras.paths) {
                // Typed as the link writes it ("my%20p") or as the file is named ("my p").
                if (!matches(path, c.prefix)
                    && !matches(QUrl::fromPercentEncoding(path.toUtf8()), QUrl::fromPercentEncoding(c.prefix.toUtf8())))
                    continue;
                CompletionItem item = valueItem(c, path, path.endsWith(u'/') ? QStringLiteral("A folder") : QStringLiteral("A file"));
                // A folder is taken without its closing quote, so its files can follow.
                if (path.endsWith(u'/') && c.quote.isNull())
                    item.insert = u'"' + path;
                out.push_back(item);
            }
        }
        break;
    // Free text has no known values, so nothing is offered.
    case HtmlData::ValueKind::Text:
        break;
    }
}

} // namespace

// Nothing is sorted here: entries keep the order of the data or of the extras, apart from the open
// element that is moved to the front for end tags.
std::vector<CompletionItem> completionItems(const CompletionContext& c, const HtmlData& d,
                                            const CompletionExtras& extras)
{
    std::vector<CompletionItem> out;
    switch (c.kind) {
    case CompletionContext::None:
        break;
    case CompletionContext::ElementName:
        addElements(out, c, d, false);
        break;
    case CompletionContext::EndTagName: {
        addElements(out, c, d, true);
        // The element an end tag closes first leads the list, written as its start tag was.
        const QString open = extras.innermostOpen;
        if (!open.isEmpty() && matches(open, c.prefix)) {
            const HtmlData::Element* e = d.element(open);
            // addElements may already have listed this element in another case, so that entry goes
            // first to avoid a duplicate. With "Li" open and "l" typed, "li" is removed and "Li"
            // is put at the top. An element the data does not know is still offered, with an empty
            // description and not marked obsolete.
            std::erase_if(out, [&](const CompletionItem& i) { return i.label.compare(open, Qt::CaseInsensitive) == 0; });
            out.insert(out.begin(), {open, open + u'>', 0, e ? e->description : QString(), e && !e->inCurrentHtml});
        }
        break;
    }
    case CompletionContext::AttributeName:
        for (const QString& name : d.attributesOf(c.element)) {
            // present holds lower case names and contains() is case-sensitive, so the names in the
            // data must be lower case for attributes already in the tag to be dropped.
            if (!matches(name, c.prefix) || c.present.contains(name))
                continue;
            const HtmlData::Attribute* a = d.attribute(c.element, name);
            const QString written = inCase(name, c.upperCase);
            // The caret goes back one character to stand between the quotes: href="" is 7
            // characters long, and the caret ends at 6.
            out.push_back({written, written + QStringLiteral("=\"\""), 1, a ? a->description : QString(),
                           a && a->obsolete});
        }
        break;
    case CompletionContext::AttributeValue:
        addValues(out, c, d, extras);
        break;
    case CompletionContext::Entity:
        for (const HtmlData::Entity& e : d.entities()) {
            if (!e.name.startsWith(c.prefix)) // references are case-sensitive
                continue;
            // A code point above U+FFFF takes two UTF-16 units, so the text is built from the
            // UCS-4 value and not from a single QChar.
            const QString character = QString::fromUcs4(&e.codePoint, 1);
            // The "&" stays in the page because the prefix begins behind it; only the name and ";"
            // are written. The number is padded to four hexadecimal digits, so 233 is described as
            // U+00E9.
            out.push_back({e.name + QStringLiteral("  ") + character, e.name + u';', 0,
                           QStringLiteral("U+%1").arg(uint(e.codePoint), 4, 16, QChar(u'0')).toUpper(), false});
        }
        break;
    }
    return out;
}

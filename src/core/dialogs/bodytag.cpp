// SPDX-License-Identifier: GPL-3.0-or-later
#include "bodytag.h"

#include "markup/attributetext.h"

namespace BodyTag {

namespace {

// Finds a page's BODY tag, splits it into attributes and writes new values back into it, with
// colour text turned into numbers for the preview. Reading and rewriting both go through the same
// attribute scan, which reports offsets relative to the tag text rather than the page. Callers
// locate the tag first and pass just its text, opening name included, since the scan starts right
// after that name. Rewriting works on a copy and scans it afresh for each attribute, because a
// replacement shifts the offsets.
bool isSpace(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

const QLatin1StringView Opening("<BODY");

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

// A colour named by letters only that are not all hexadecimal digits ("WHITE", not "FACADE").
bool isColourName(const QString& text)
{
    bool nonHex = false;
    for (QChar c : text) {
        if (!c.isLetter())
            return false;
        nonHex = nonHex || !isHexDigit(c);
    }
    return nonHex;
}

// Gives " # ffcc00" as "FFCC00"; a name such as "white" is only put in upper case.
QString colourValue(const QString& raw)
{
    QString v = raw.trimmed();
    if (v.startsWith(QLatin1Char('#')))
        v = v.mid(1).trimmed();
    return v.toUpper();
}

} // namespace

Location find(const QString& text)
{
    Location l;
    l.start = int(text.indexOf(Opening, 0, Qt::CaseInsensitive));
    if (l.start < 0)
        return l;
    l.end = int(text.indexOf(QLatin1Char('>'), l.start));
    // A "<" before the ">" opens the next tag: this one was never closed.
    const int next = int(text.indexOf(QLatin1Char('<'), l.start + 1));
    // In "<BODY <P>" the only ">" is at 8, after the "<" at 6, so it belongs to the P tag.
    if (l.end >= 0 && next >= 0 && next < l.end)
        l.end = -1;
    return l;
}

std::vector<Attribute> attributes(const QString& tag)
{
    std::vector<Attribute> list;
    // n leaves out the closing ">", so no name or value can take it in.
    int n = int(tag.size());
    if (tag.endsWith(QLatin1Char('>')))
        --n;
    int i = int(Opening.size());
    while (i < n) {
        if (isSpace(tag[i])) {
            ++i;
            continue;
        }
        // The scan starts past the tag name, so i - 1 is valid. A name glued to what precedes it,
        // as LINK in TEXT="red"LINK="blue", is still read through but not listed.
        const bool afterSpace = isSpace(tag[i - 1]);
        Attribute a;
        a.nameStart = i;
        while (i < n && !isSpace(tag[i]) && tag[i] != QLatin1Char('='))
            ++i;
        a.name = tag.mid(a.nameStart, i - a.nameStart);
        a.end = i;
        // j looks past white space for an "="; without one, i stays at the end of the name and the
        // blanks are left outside the attribute.
        int j = i;
        while (j < n && isSpace(tag[j]))
            ++j;
        if (j < n && tag[j] == QLatin1Char('=')) {
            ++j;
            while (j < n && isSpace(tag[j]))
                ++j;
            if (j < n && (tag[j] == QLatin1Char('"') || tag[j] == QLatin1Char('\''))) {
                const QChar quote = tag[j];
                int close = int(tag.indexOf(quote, j + 1));
                if (close < 0 || close >= n) {
                    a.value = tag.mid(j + 1, n - j - 1);
                    j = n;
                } else {
                    a.value = tag.mid(j + 1, close - j - 1);
                    j = close + 1;
                }
            } else {
                const int from = j;
                while (j < n && !isSpace(tag[j]))
                    ++j;
                a.value = tag.mid(from, j - from);
            }
            a.end = j;
            i = j;
        }
        if (i == a.nameStart)
            ++i;  // a lone "=": step over it
        if (afterSpace && !a.name.isEmpty())
            list.push_back(a);
    }
    return list;
}

std::optional<Attribute> attribute(const QString& tag, const QString& name)
{
    for (const Attribute& a : attributes(tag))
        if (a.name.compare(name, Qt::CaseInsensitive) == 0)
            return a;
    return std::nullopt;
}

Values read(const QString& tag)
{
    Values v;
    for (int i = 0; i < 5; ++i)
        if (auto a = attribute(tag, QLatin1String(ColorAttributes[i])))
            v.colors[i] = colourValue(a->value);
    if (auto a = attribute(tag, QStringLiteral("BACKGROUND")))
        v.image = a->value.trimmed();
    return v;
}

QString rewrite(const QString& tag, const Values& values)
{
    struct Step {
        const char* name;
        QString box;
        bool colour;
    };
    // A missing attribute goes in right after the tag name, ahead of those added before it, so
    // this backward order leaves BGCOLOR first and BACKGROUND last.
    const Step steps[] = {{"BACKGROUND", values.image, false}, {"VLINK", values.colors[4], true},
                          {"ALINK", values.colors[3], true},   {"LINK", values.colors[2], true},
                          {"TEXT", values.colors[1], true},    {"BGCOLOR", values.colors[0], true}};
    QString t = tag;
    for (const Step& step : steps) {
        QString box = step.box.trimmed();
        if (step.colour && box.startsWith(QLatin1Char('#')))
            box = box.mid(1).trimmed();
        if (!step.colour)
            box = AttributeText::typedLink(box);
        QString value;
        if (!box.isEmpty()) {
            // So "00FF00" and "FACADE" get the "#", while "white" stands alone.
            const bool hash = step.colour && !isColourName(box);
            value = QLatin1String(step.name) + QStringLiteral("=\"") + (hash ? QStringLiteral("#") : QString()) + box
                + QLatin1Char('"');
        }
        if (auto a = attribute(t, QLatin1String(step.name))) {
            // The white space before the old attribute stays; an empty box removes it.
            t.replace(a->nameStart, a->end - a->nameStart, value);
        } else if (!value.isEmpty()) {
            t.insert(int(Opening.size()), QLatin1Char(' ') + value);
        }
    }
    // Close up runs of blanks.
    QString tidy;
    tidy.reserve(t.size());
    for (QChar c : t)
        if (!(c == QLatin1Char(' ') && tidy.endsWith(QLatin1Char(' '))))
            tidy += c;
    // This is what remains when the last attribute was removed; offset 5 is the blank.
    if (tidy.compare(QLatin1String("<BODY >"), Qt::CaseInsensitive) == 0)
        tidy.remove(5, 1);
    return tidy;
}

} // namespace BodyTag

std::optional<int> HexTripletToColor(const QString& text)
{
    // A leading "#" makes seven characters and is refused, so it has to be stripped beforehand.
    if (text.size() != 6)
        return std::nullopt;
    int digits[6];
    for (int i = 0; i < 6; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9')
            digits[i] = c - u'0';
        else if (c >= u'A' && c <= u'F')
            digits[i] = c - u'A' + 10;
        else if (c >= u'a' && c <= u'f')
            digits[i] = c - u'a' + 10;
        else
            return std::nullopt;
    }
    const int red = 16 * digits[0] + digits[1];
    const int green = 16 * digits[2] + digits[3];
    const int blue = 16 * digits[4] + digits[5];
    // "FF8000" gives red 255, green 128 and blue 0: 255 + 256 * 128 = 33023.
    return red + 256 * green + 65536 * blue;
}

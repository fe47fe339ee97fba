// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagelinks.h"

namespace {

// Scans the HTML once from front to back and collects link values with their positions, along with
// anchor names. A single Cursor moves only forward and counts lines as it goes, so each value's
// line and column come from where the cursor stands when the value begins. The outer loop jumps
// from one "<" to the next, passing over comments and the text of SCRIPT and STYLE, and the inner
// loop reads the attributes of one tag.
bool isNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char(':')
        || c == QLatin1Char('.');
}

// Walks the text once, keeping line and column of the current position.
struct Cursor {
    // A reference, so the text must outlive the cursor.
    const QString& text;
    qsizetype at = 0;
    int line = 1;
    qsizetype lineStart = 0;

    bool atEnd() const { return at >= text.size(); }
    // Past the end this gives a null QChar, which equals no delimiter, so callers can compare
    // without a bounds check.
    QChar peek(qsizetype ahead = 0) const { return at + ahead < text.size() ? text[at + ahead] : QChar(); }
    // Must not be called at the end of the text, as it reads the current character. Only "\n"
    // starts a new line, so "\r\n" counts once.
    void advance()
    {
        if (text[at] == QLatin1Char('\n')) {
            ++line;
            lineStart = at + 1;
        }
        ++at;
    }
    // Steps through each character rather than jumping, since line and lineStart would otherwise
    // miss the line ends between. A target behind the cursor does nothing.
    void advanceTo(qsizetype to)
    {
        while (at < to && !atEnd())
            advance();
    }
    int column() const { return int(at - lineStart + 1); }
    void skipBlanks()
    {
        while (!atEnd() && peek().isSpace())
            advance();
    }
};

QString decodeEntities(QString value)
{
    // The one entity that matters in addresses; others stay as written.
    value.replace(QLatin1String("&amp;"), QLatin1String("&"), Qt::CaseInsensitive);
    return value;
}

bool isLinkAttribute(const QString& name)
{
    static const QSet<QString> names = {"href", "src", "background", "action", "usemap"};
    return names.contains(name);
}

} // namespace

PageLinks readPageLinks(const QString& html)
{
    PageLinks out;
    Cursor c{html};
    while (!c.atEnd()) {
        const qsizetype lt = html.indexOf(QLatin1Char('<'), c.at);
        if (lt < 0)
            break;
        c.advanceTo(lt);
        if (html.mid(c.at, 4) == QLatin1String("<!--")) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), c.at + 4);
            // An unclosed comment swallows the rest of the page.
            c.advanceTo(end < 0 ? html.size() : end + 3);
            continue;
        }
        c.advance(); // "<"
        // End tags and declarations such as "</a>" or "<!DOCTYPE" have no letter here, so the
        // outer loop goes on to the next "<".
        if (!c.peek().isLetter())
            continue;
        QString tag;
        while (!c.atEnd() && isNameCharacter(c.peek())) {
            tag += c.peek().toLower();
            c.advance();
        }
        // Attributes up to ">".
        while (!c.atEnd() && c.peek() != QLatin1Char('>')) {
            c.skipBlanks();
            if (c.peek() == QLatin1Char('>') || c.atEnd())
                break;
            QString name;
            while (!c.atEnd() && !c.peek().isSpace() && c.peek() != QLatin1Char('=') && c.peek() != QLatin1Char('>')) {
                name += c.peek().toLower();
                c.advance();
            }
            // A stray "=" gives an empty name; stepping over it keeps the loop from standing
            // still.
            if (name.isEmpty()) {
                c.advance();
                continue;
            }
            c.skipBlanks();
            // An attribute without a value, as "disabled" in "<input disabled src=x>": the cursor
            // already stands on the next name.
            if (c.peek() != QLatin1Char('='))
                continue;
            c.advance();
            c.skipBlanks();
            QString value;
            int line = c.line;
            int column = c.column();
            const QChar quote = c.peek();
            if (quote == QLatin1Char('"') || quote == QLatin1Char('\'')) {
                c.advance();
                // The position is taken again behind the quote: in <a href="x.htm"> at the start
                // of a line the quote is column 9 and the value column 10.
                line = c.line;
                column = c.column();
                const qsizetype end = html.indexOf(quote, c.at);
                const qsizetype stop = end < 0 ? html.size() : end;
                value = html.mid(c.at, stop - c.at);
                c.advanceTo(stop);
                if (!c.atEnd())
                    c.advance();
            } else {
                // A "/" does not end an unquoted value, so href=dir/ keeps its slash.
                while (!c.atEnd() && !c.peek().isSpace() && c.peek() != QLatin1Char('>')) {
                    value += c.peek();
                    c.advance();
                }
            }
            value = decodeEntities(value.trimmed());
            if (isLinkAttribute(name))
                out.links.push_back({value, line, column});
            else if (name == QLatin1String("id") || (name == QLatin1String("name") && (tag == "a" || tag == "map")))
                out.anchors.insert(value);
        }
        if (!c.atEnd())
            c.advance(); // ">"
        // The text of SCRIPT and STYLE is not markup.
        if (tag == QLatin1String("script") || tag == QLatin1String("style")) {
            // Stops before the end tag, which the outer loop then passes over like any other.
            const qsizetype end = html.indexOf(QStringLiteral("</") + tag, c.at, Qt::CaseInsensitive);
            c.advanceTo(end < 0 ? html.size() : end);
        }
    }
    return out;
}

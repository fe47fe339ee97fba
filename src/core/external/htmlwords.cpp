// SPDX-License-Identifier: GPL-3.0-or-later
#include "htmlwords.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// Elements that sit inside a word's flow: a word split by them is one word.
const QSet<QString>& inlineElements()
{
    // The names are lower case because htmlWords lowers a tag's name before the lookup. An element
    // that is not listed ends the word in front of it, so adding or removing a name changes which
    // words are joined.
    static const QSet<QString> names{"a",    "abbr", "acronym", "b",   "big", "blink", "cite", "code",
                                     "dfn",  "em",   "font",    "i",   "kbd", "q",     "s",    "samp",
                                     "small", "span", "strike", "strong", "sub", "sup", "tt",  "u",
                                     "var",  "mark", "ins",     "del"};
    return names;
}

const QHash<QString, char32_t>& namedEntities()
{
    // The lookup is case-sensitive, since "Agrave" and "agrave" are different letters. With a name
    // that is not in the table, entityAt returns 0 and the source is read as plain text: "&foo;"
    // gives the word "foo".
    static const QHash<QString, char32_t> e{
        {"amp", '&'},      {"lt", '<'},       {"gt", '>'},       {"quot", '"'},     {"apos", '\''},
        {"nbsp", 0xA0},    {"shy", 0xAD},     {"agrave", 0xE0},  {"aacute", 0xE1},  {"acirc", 0xE2},
        {"atilde", 0xE3},  {"auml", 0xE4},    {"aring", 0xE5},   {"aelig", 0xE6},   {"ccedil", 0xE7},
        {"egrave", 0xE8},  {"eacute", 0xE9},  {"ecirc", 0xEA},   {"euml", 0xEB},    {"igrave", 0xEC},
        {"iacute", 0xED},  {"icirc", 0xEE},   {"iuml", 0xEF},    {"eth", 0xF0},     {"ntilde", 0xF1},
        {"ograve", 0xF2},  {"oacute", 0xF3},  {"ocirc", 0xF4},   {"otilde", 0xF5},  {"ouml", 0xF6},
        {"oslash", 0xF8},  {"ugrave", 0xF9},  {"uacute", 0xFA},  {"ucirc", 0xFB},   {"uuml", 0xFC},
        {"yacute", 0xFD},  {"thorn", 0xFE},   {"yuml", 0xFF},    {"szlig", 0xDF},   {"Agrave", 0xC0},
        {"Aacute", 0xC1},  {"Acirc", 0xC2},   {"Atilde", 0xC3},  {"Auml", 0xC4},    {"Aring", 0xC5},
        {"AElig", 0xC6},   {"Ccedil", 0xC7},  {"Egrave", 0xC8},  {"Eacute", 0xC9},  {"Ecirc", 0xCA},
        {"Euml", 0xCB},    {"Igrave", 0xCC},  {"Iacute", 0xCD},  {"Icirc", 0xCE},   {"Iuml", 0xCF},
        {"ETH", 0xD0},     {"Ntilde", 0xD1},  {"Ograve", 0xD2},  {"Oacute", 0xD3},  {"Ocirc", 0xD4},
        {"Otilde", 0xD5},  {"Ouml", 0xD6},    {"Oslash", 0xD8},  {"Ugrave", 0xD9},  {"Uacute", 0xDA},
        {"Ucirc", 0xDB},   {"Uuml", 0xDC},    {"Yacute", 0xDD},  {"THORN", 0xDE},   {"rsquo", 0x2019},
        {"lsquo", 0x2018}, {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"ndash", 0x2013}, {"mdash", 0x2014},
        {"copy", 0xA9},    {"reg", 0xAE},     {"oelig", 0x153},  {"OElig", 0x152},
    };
    return e;
}

// Marks count so that a letter followed by a combining accent stays in one word. The test sees one
// UTF-16 unit at a time, so a character written as a surrogate pair is no word character.
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c.isMark(); }

// Collects the words of runs of text; a run is broken by anything but an inline tag.
class WordCollector {
public:
    // The collector appends to the caller's list, which must outlive it. Several collectors may
    // share one list, as htmlWords does for the page text and its attribute values.
    explicit WordCollector(QList<HtmlWord>& out, HtmlWord::Place place = HtmlWord::Place::Text)
        : m_out(out), m_place(place)
    {
        m_current.place = place;
    }

    // One decoded character at source [start, start + length).
    void character(QChar c, int start, int length)
    {
        const bool apostrophe = c == QLatin1Char('\'') || c == QChar(0x2019);
        if (isWordChar(c)) {
            // An apostrophe is held back until a word character follows: "don't" keeps it, while
            // "dogs'" is stored as "dogs". A second apostrophe in a row reaches breakWord, so
            // "a''b" gives "a" and "b".
            if (m_pendingApostrophe) {
                add(m_apostrophe, m_apostropheStart, m_apostropheLength);
                m_pendingApostrophe = false;
            }
            add(c, start, length);
        } else if (apostrophe && !m_current.word.isEmpty() && !m_pendingApostrophe) {
            m_pendingApostrophe = true;
            m_apostrophe = c;
            m_apostropheStart = start;
            m_apostropheLength = length;
        } else {
            breakWord();
        }
    }
    // An inline tag: the word goes on, in a new piece.
    void inlineTag() { m_newPiece = true; }
    // The only place where a word reaches the list, so it must be called once more after the last
    // text or the final word is lost. With no word under way it only clears the state, and a held
    // apostrophe is dropped.
    void breakWord()
    {
        m_pendingApostrophe = false;
        if (!m_current.word.isEmpty()) {
            bool digits = false;
            for (QChar c : m_current.word)
                digits = digits || c.isDigit();
            // One digit drops the whole word, so "mp3" leaves nothing behind, not even "mp".
            if (!digits)
                m_out << m_current;
        }
        // The reset also puts place back to its default, so it has to be set again for the next
        // word.
        m_current = {};
        m_current.place = m_place;
        m_newPiece = false;
    }

private:
    // Extends the last piece while the source is contiguous and no tag came between.
    // "caf&eacute;s" at 0 is one piece {0, 12} with five characters, the fourth being {3, 8}; in
    // "w<b>ord" the pieces are {0, 1} and {4, 3}.
    void add(QChar c, int start, int length)
    {
        if (m_current.pieces.isEmpty() || m_newPiece
            || m_current.pieces.last().start + m_current.pieces.last().length != start)
            m_current.pieces << HtmlWord::Piece{start, length};
        else
            m_current.pieces.last().length += length;
        m_newPiece = false;
        m_current.word += c;
        m_current.characters << HtmlWord::Piece{start, length};
    }

    QList<HtmlWord>& m_out;
    const HtmlWord::Place m_place;
    HtmlWord m_current;
    // Set by an inline tag and cleared by the next added character or by breakWord, so several
    // tags in a row start just one new piece.
    bool m_newPiece = false;
    // While this is set, the three fields below hold the apostrophe and its source range, which
    // add needs later to record it at its own position.
    bool m_pendingApostrophe = false;
    QChar m_apostrophe;
    int m_apostropheStart = 0;
    int m_apostropheLength = 0;
};

// Decodes the entity at html[i] ('&'); returns its source length, 0 when it is none.
int entityAt(const QString& html, int i, int end, QString& decoded)
{
    // At most 11 characters are read after the "&", and the ";" is required. The "&" in "AT&T" and
    // the one in "&;" therefore both return 0.
    int j = i + 1;
    while (j < end && j - i < 12 && (html[j].isLetterOrNumber() || html[j] == QLatin1Char('#')))
        ++j;
    if (j >= end || html[j] != QLatin1Char(';') || j == i + 1)
        return 0;
    const QString name = html.mid(i + 1, j - i - 1);
    char32_t code = 0;
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        // "&#39;" is read as decimal 39 and returns length 5; "&#x2019;" is read as hexadecimal
        // from behind the "x". A bare "#" fails the conversion and counts as no entity.
        const bool hex = name.size() > 1 && (name[1] == QLatin1Char('x') || name[1] == QLatin1Char('X'));
        code = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
        if (!ok || code == 0 || code > 0x10FFFF)
            return 0;
    } else {
        code = namedEntities().value(name, 0);
        if (!code)
            return 0;
    }
    // A code above 0xFFFF becomes two UTF-16 units here, which is why collectText checks the
    // decoded size.
    decoded = QString::fromUcs4(&code, 1);
    return j - i + 1;
}

bool startsAddress(const QString& html, int i, int end)
{
    static const QLatin1String prefixes[] = {QLatin1String("http://"), QLatin1String("https://"),
                                             QLatin1String("ftp://"), QLatin1String("mailto:"),
                                             QLatin1String("www.")};
    if (i > 0 && isWordChar(html[i - 1]))
        return false;
    const QStringView rest = QStringView(html).mid(i, end - i);
    for (const QLatin1String& p : prefixes)
        if (rest.startsWith(p, Qt::CaseInsensitive))
            return true;
    return false;
}

bool isLocalPartChar(QChar c)
{
    return isWordChar(c) || c == QLatin1Char('.') || c == QLatin1Char('_') || c == QLatin1Char('-')
           || c == QLatin1Char('+') || c == QLatin1Char('%');
}

// Where the web or e-mail address in the blank-free run html[start, end) begins; -1 when it
// holds none. The address is taken to run to the end of the run.
int addressStart(const QString& html, int start, int end)
{
    for (int i = start; i < end; ++i)
        if (startsAddress(html, i, end))
            return i;
    // name@host.tld: a word character on both sides of the "@" and a dot in the host.
    for (int at = start + 1; at + 1 < end; ++at) {
        if (html[at] != QLatin1Char('@') || !isWordChar(html[at - 1]) || !isWordChar(html[at + 1]))
            continue;
        int dot = at + 1;
        while (dot < end && (isWordChar(html[dot]) || html[dot] == QLatin1Char('-')))
            ++dot;
        if (dot + 1 < end && html[dot] == QLatin1Char('.') && isWordChar(html[dot + 1])) {
            int local = at;
            while (local > start && isLocalPartChar(html[local - 1]))
                --local;
            return local;
        }
    }
    return -1;
}

// Feeds the text html[start, end) character by character, entities decoded; web and
// e-mail addresses break words and are left out, as tags are.
void collectText(const QString& html, int start, int end, WordCollector& words)
{
    int skipFrom = -1;  // the address of the current blank-free run, if any
    int runEnd = start;
    for (int i = start; i < end;) {
        // Each blank-free run is searched once, when its first character is reached. Blanks are
        // judged in the raw source, so "&nbsp;" does not end a run.
        if (i >= runEnd && !html[i].isSpace()) {
            runEnd = i;
            while (runEnd < end && !html[runEnd].isSpace())
                ++runEnd;
            skipFrom = addressStart(html, i, runEnd);
        }
        // Text in front of the address has been fed normally by now. From the address on, the rest
        // of the run is dropped, including any punctuation attached to it.
        if (skipFrom >= 0 && i >= skipFrom && i < runEnd) {
            words.breakWord();
            i = runEnd;
            continue;
        }
        if (html[i] == QLatin1Char('&')) {
            QString decoded;
            const int length = entityAt(html, i, end, decoded);
            // An entity that decodes to two UTF-16 units cannot be passed as one QChar and ends
            // the word instead. Either way its whole source length is stepped over.
            if (length > 0) {
                if (decoded.size() == 1)
                    words.character(decoded[0], i, length);
                else
                    words.breakWord();
                i += length;
                continue;
            }
        }
        // An "&" that begins no entity also arrives here and, being no word character, ends the
        // word.
        words.character(html[i], i, 1);
        ++i;
    }
}

} // namespace

// Walks the source once from tag to tag, handing the text between them to one collector that lives
// for the whole page. That is how a word survives inline tags: "w<b>or</b>d" comes out as "word"
// in three pieces.
QList<HtmlWord> htmlWords(const QString& html)
{
    QList<HtmlWord> out;
    WordCollector words(out);
    const int n = int(html.size());
    int i = 0;
    int textStart = 0;
    while (i < n) {
        if (html[i] != QLatin1Char('<')) {
            ++i;
            continue;
        }
        const QChar next = i + 1 < n ? html[i + 1] : QChar();
        const bool tag = next.isLetter() || next == QLatin1Char('/') || next == QLatin1Char('!')
                         || next == QLatin1Char('?');
        // A "<" followed by anything else, as in "a < b", is text. textStart stays put, so the
        // character is collected with what surrounds it.
        if (!tag) {
            ++i;
            continue;
        }
        // The text before the tag has to be collected first, because inlineTag and breakWord below
        // act on the word gathered so far.
        collectText(html, textStart, i, words);
        if (html.mid(i, 4) == QLatin1String("<!--")) {
            const qsizetype close = html.indexOf(QLatin1String("-->"), i + 4);
            words.breakWord();
            // A comment that is never closed takes in the rest of the page.
            i = close < 0 ? n : int(close) + 3;
            textStart = i;
            continue;
        }
        // The tag's name.
        int j = i + 1;
        const bool closing = j < n && html[j] == QLatin1Char('/');
        if (closing)
            ++j;
        const int nameStart = j;
        while (j < n && (html[j].isLetterOrNumber() || html[j] == QLatin1Char('-') || html[j] == QLatin1Char(':')))
            ++j;
        const QString name = html.mid(nameStart, j - nameStart).toLower();
        // Closing tags take the same path, so "</b>" keeps a word together and "</p>" ends it.
        if (inlineElements().contains(name))
            words.inlineTag();
        else
            words.breakWord();
        // Attributes, up to the '>' outside quotes; alt and title values are text.
        while (j < n && html[j] != QLatin1Char('>')) {
            if (html[j].isSpace() || html[j] == QLatin1Char('/')) {
                ++j;
                continue;
            }
            const int attrStart = j;
            while (j < n && !html[j].isSpace() && html[j] != QLatin1Char('=') && html[j] != QLatin1Char('>'))
                ++j;
            const QString attr = html.mid(attrStart, j - attrStart).toLower();
            while (j < n && html[j].isSpace())
                ++j;
            // An attribute without a value. Nothing further is consumed, so the next round reads
            // the following name or meets the ">".
            if (j >= n || html[j] != QLatin1Char('='))
                continue;
            ++j;
            while (j < n && html[j].isSpace())
                ++j;
            int valueStart = j;
            int valueEnd = j;
            HtmlWord::Place place = HtmlWord::Place::Unquoted;
            if (j < n && (html[j] == QLatin1Char('"') || html[j] == QLatin1Char('\''))) {
                const QChar quote = html[j];
                place = quote == QLatin1Char('"') ? HtmlWord::Place::DoubleQuoted : HtmlWord::Place::SingleQuoted;
                valueStart = j + 1;
                // Searching for the matching quote keeps a ">" inside the value from ending the
                // tag. If the quote is missing, the value runs to the end of the page.
                const qsizetype close = html.indexOf(quote, valueStart);
                valueEnd = close < 0 ? n : int(close);
                j = close < 0 ? n : int(close) + 1;
            } else {
                while (j < n && !html[j].isSpace() && html[j] != QLatin1Char('>'))
                    ++j;
                valueEnd = j;
            }
            // The value gets its own collector, so the word around the tag is neither ended nor
            // mixed with it, and its words carry the kind of quoting that wordEdits needs for
            // escaping.
            if (!closing && (attr == QLatin1String("alt") || attr == QLatin1String("title"))) {
                WordCollector valueWords(out, place);
                collectText(html, valueStart, valueEnd, valueWords);
                valueWords.breakWord();
            }
        }
        i = j < n ? j + 1 : n;
        textStart = i;
        // Jumps to the closing tag without collecting anything. i stops on its "<", so the main
        // loop reads it like other tags; with no closing tag the rest of the page is skipped.
        if (!closing && (name == QLatin1String("script") || name == QLatin1String("style"))) {
            const qsizetype close = html.indexOf(QStringLiteral("</") + name, i, Qt::CaseInsensitive);
            i = close < 0 ? n : int(close);
            textStart = i;
        }
    }
    collectText(html, textStart, n, words);
    words.breakWord();
    // A title or alt value inside a word (w<B TITLE="x">ord</B>) is collected before the
    // word it sits in.
    std::stable_sort(out.begin(), out.end(),
                     [](const HtmlWord& a, const HtmlWord& b) { return a.start() < b.start(); });
    return out;
}

QList<SourceEdit> wordEdits(const HtmlWord& word, const QString& replacement)
{
    const QString& old = word.word;
    // Limits the common beginning and end together to the shorter word, so they cannot overlap.
    // For "aa" to "aaa" the prefix is 2 and the suffix 0, leaving one "a" to insert.
    const qsizetype shorter = std::min(old.size(), replacement.size());
    qsizetype prefix = 0;
    while (prefix < shorter && old[prefix] == replacement[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && old[old.size() - 1 - suffix] == replacement[replacement.size() - 1 - suffix])
        ++suffix;
    // The old characters from prefix up to oldEnd go, and middle takes their place. For "recieve"
    // to "receive" the prefix is 3, the suffix 2 and oldEnd 5, so "ie" is replaced by "ei".
    const qsizetype oldEnd = old.size() - suffix;
    const QString middle = replacement.mid(prefix, replacement.size() - suffix - prefix);
    if (prefix == oldEnd && middle.isEmpty())
        return {};
    const QList<HtmlWord::Piece>& chars = word.characters;
    QList<SourceEdit> edits;
    if (prefix == oldEnd) {
        // Nothing of the old word goes: the new characters go in before the first one that
        // differs (behind the last character when only an ending is added).
        const int at = prefix < old.size() ? chars[prefix].start : chars.last().start + chars.last().length;
        edits << SourceEdit{at, 0, htmlEscaped(middle, word.place)};
        return edits;
    }
    // The old middle's characters, run by contiguous run (a tag between two pieces stays).
    for (qsizetype i = prefix; i < oldEnd; ++i) {
        // Goes by source ranges rather than word positions, so an entity is removed whole and a
        // gap between two characters starts another edit.
        const HtmlWord::Piece& c = chars[i];
        if (!edits.isEmpty() && edits.last().start + edits.last().length == c.start)
            edits.last().length += c.length;
        else
            edits << SourceEdit{c.start, c.length, {}};
    }
    // The first edit carries all the new text and the others only delete. "te<b>h</b>" to "the"
    // gives {1, 1, "he"} and {5, 1, ""}, and the source becomes "the<b></b>".
    edits.first().text = htmlEscaped(middle, word.place);
    return edits;
}

void applyEdits(QString& text, const QList<SourceEdit>& edits)
{
    // Works from the last edit to the first, because each replacement may shift everything behind
    // it while the earlier positions stay valid.
    for (auto it = edits.crbegin(); it != edits.crend(); ++it)
        text.replace(it->start, it->length, it->text);
}

QString htmlLanguage(const QString& html)
{
    // The blank required before "lang" keeps "hreflang" and "xml:lang" from matching, and the
    // search does not cross the ">" of a tag.
    static const QRegularExpression lang(QStringLiteral("<[a-zA-Z][^>]*\\slang\\s*=\\s*[\"']?([a-zA-Z]{2,3}(?:[-_][a-zA-Z0-9]{2,8})?)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = lang.match(html);
    if (!m.hasMatch())
        return {};
    // "EN-us" becomes "en_US", the form SpellEngineProvider::open takes; a code without a region,
    // such as "DE", becomes "de".
    QString code = m.captured(1).replace(QLatin1Char('-'), QLatin1Char('_'));
    const qsizetype sep = code.indexOf(QLatin1Char('_'));
    if (sep < 0)
        return code.toLower();
    return code.left(sep).toLower() + QLatin1Char('_') + code.mid(sep + 1).toUpper();
}

QString htmlEscaped(const QString& text, HtmlWord::Place place)
{
    using Place = HtmlWord::Place;
    QString out;
    out.reserve(text.size());
    // Each character is translated once, so the "&" of an entity just written is not escaped
    // again. In an unquoted value a space would end the value and is written as "&#32;".
    for (QChar c : text) {
        if (c == QLatin1Char('&'))
            out += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<'))
            out += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            out += QStringLiteral("&gt;");
        else if (c == QLatin1Char('"') && place != Place::Text)
            out += QStringLiteral("&quot;");
        else if (c == QLatin1Char('\'') && (place == Place::SingleQuoted || place == Place::Unquoted))
            out += QStringLiteral("&#39;");
        else if (place == Place::Unquoted && (c.isSpace() || c == QLatin1Char('=') || c == QLatin1Char('`')))
            out += QStringLiteral("&#%1;").arg(c.unicode());
        else
            out += c;
    }
    return out;
}

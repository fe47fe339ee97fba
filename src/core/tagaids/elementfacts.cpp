// SPDX-License-Identifier: GPL-3.0-or-later
#include "elementfacts.h"

#include <algorithm>
#include <cstring>

namespace {

// Holds the table of elements and answers from it or from fixed lists: the facts for a name,
// whether two names match, and whether a start tag ends an open element. Names are compared byte
// by byte with ASCII letters folded to lower case, so no copy of a name is made. The lookup
// depends on the order of the table, because its index takes the rows of each first letter as one
// run.
constexpr bool V = true; // void
constexpr bool O = true; // optional end tag
constexpr bool R = true; // raw text
constexpr bool B = true; // block
constexpr bool P = true; // its start ends a <P>
constexpr bool X = true; // obsolete
// The six letters above all have the same value, true, so the compiler cannot notice one in the
// wrong column: its position in the row alone decides which field it sets.
constexpr bool _ = false;

// Sorted by name: find() searches it by halves.
constexpr ElementFacts table[] = {
    // name          void opt raw blk endsP obs
    {"a",            _, _, _, _, _, _},
    {"abbr",         _, _, _, _, _, _},
    {"acronym",      _, _, _, _, _, X},
    {"address",      _, _, _, B, P, _},
    {"applet",       _, _, _, _, _, X},
    {"area",         V, _, _, _, _, _},
    {"article",      _, _, _, B, P, _},
    {"aside",        _, _, _, B, P, _},
    {"audio",        _, _, _, _, _, _},
    {"b",            _, _, _, _, _, _},
    {"base",         V, _, _, _, _, _},
    {"basefont",     V, _, _, _, _, X},
    {"bdi",          _, _, _, _, _, _},
    {"bdo",          _, _, _, _, _, _},
    {"bgsound",      V, _, _, _, _, X},
    {"big",          _, _, _, _, _, X},
    {"blink",        _, _, _, _, _, X},
    {"blockquote",   _, _, _, B, P, _},
    {"body",         _, O, _, B, _, _},
    {"br",           V, _, _, _, _, _},
    {"button",       _, _, _, _, _, _},
    {"canvas",       _, _, _, _, _, _},
    {"caption",      _, O, _, B, _, _},
    {"center",       _, _, _, B, P, X},
    {"cite",         _, _, _, _, _, _},
    {"code",         _, _, _, _, _, _},
    {"col",          V, _, _, _, _, _},
    {"colgroup",     _, O, _, _, _, _},
    {"data",         _, _, _, _, _, _},
    {"datalist",     _, _, _, _, _, _},
    {"dd",           _, O, _, B, _, _},
    {"del",          _, _, _, _, _, _},
    {"details",      _, _, _, B, P, _},
    {"dfn",          _, _, _, _, _, _},
    {"dialog",       _, _, _, B, P, _},
    {"dir",          _, _, _, B, P, X},
    {"div",          _, _, _, B, P, _},
    {"dl",           _, _, _, B, P, _},
    {"dt",           _, O, _, B, _, _},
    {"em",           _, _, _, _, _, _},
    {"embed",        V, _, _, _, _, _},
    {"fieldset",     _, _, _, B, P, _},
    {"figcaption",   _, _, _, B, P, _},
    {"figure",       _, _, _, B, P, _},
    {"font",         _, _, _, _, _, X},
    {"footer",       _, _, _, B, P, _},
    {"form",         _, _, _, B, P, _},
    {"frame",        V, _, _, _, _, X},
    {"frameset",     _, _, _, B, _, X},
    {"h1",           _, _, _, B, P, _},
    {"h2",           _, _, _, B, P, _},
    {"h3",           _, _, _, B, P, _},
    {"h4",           _, _, _, B, P, _},
    {"h5",           _, _, _, B, P, _},
    {"h6",           _, _, _, B, P, _},
    {"head",         _, O, _, B, _, _},
    {"header",       _, _, _, B, P, _},
    {"hgroup",       _, _, _, B, P, _},
    {"hr",           V, _, _, B, P, _},
    {"html",         _, O, _, B, _, _},
    {"i",            _, _, _, _, _, _},
    {"iframe",       _, _, _, _, _, _},
    {"image",        V, _, _, _, _, X},
    {"img",          V, _, _, _, _, _},
    {"input",        V, _, _, _, _, _},
    {"ins",          _, _, _, _, _, _},
    {"isindex",      V, _, _, B, P, X},
    {"kbd",          _, _, _, _, _, _},
    {"keygen",       V, _, _, _, _, X},
    {"label",        _, _, _, _, _, _},
    {"legend",       _, _, _, B, _, _},
    {"li",           _, O, _, B, _, _},
    {"link",         V, _, _, _, _, _},
    {"listing",      _, _, _, B, P, X},
    {"main",         _, _, _, B, P, _},
    {"map",          _, _, _, _, _, _},
    {"mark",         _, _, _, _, _, _},
    {"marquee",      _, _, _, B, _, X},
    {"math",         _, _, _, _, _, _},
    {"menu",         _, _, _, B, P, _},
    {"menuitem",     _, _, _, _, _, X},
    {"meta",         V, _, _, _, _, _},
    {"meter",        _, _, _, _, _, _},
    {"nav",          _, _, _, B, P, _},
    {"nobr",         _, _, _, _, _, X},
    {"noembed",      _, _, _, _, _, X},
    {"noframes",     _, _, _, B, _, X},
    {"noscript",     _, _, _, _, _, _},
    {"object",       _, _, _, _, _, _},
    {"ol",           _, _, _, B, P, _},
    {"optgroup",     _, O, _, _, _, _},
    {"option",       _, O, _, _, _, _},
    {"output",       _, _, _, _, _, _},
    {"p",            _, O, _, B, P, _},
    {"param",        V, _, _, _, _, X},
    {"picture",      _, _, _, _, _, _},
    {"plaintext",    _, _, _, B, P, X},
    {"pre",          _, _, _, B, P, _},
    {"progress",     _, _, _, _, _, _},
    {"q",            _, _, _, _, _, _},
    {"rb",           _, O, _, _, _, X},
    {"rp",           _, O, _, _, _, _},
    {"rt",           _, O, _, _, _, _},
    {"rtc",          _, O, _, _, _, X},
    {"ruby",         _, _, _, _, _, _},
    {"s",            _, _, _, _, _, _},
    {"samp",         _, _, _, _, _, _},
    {"script",       _, _, R, _, _, _},
    {"search",       _, _, _, B, P, _},
    {"section",      _, _, _, B, P, _},
    {"select",       _, _, _, _, _, _},
    {"slot",         _, _, _, _, _, _},
    {"small",        _, _, _, _, _, _},
    {"source",       V, _, _, _, _, _},
    {"span",         _, _, _, _, _, _},
    {"strike",       _, _, _, _, _, X},
    {"strong",       _, _, _, _, _, _},
    {"style",        _, _, R, _, _, _},
    {"sub",          _, _, _, _, _, _},
    {"summary",      _, _, _, B, _, _},
    {"sup",          _, _, _, _, _, _},
    {"svg",          _, _, _, _, _, _},
    {"table",        _, _, _, B, P, _},
    {"tbody",        _, O, _, B, _, _},
    {"td",           _, O, _, B, _, _},
    {"template",     _, _, _, _, _, _},
    {"textarea",     _, _, _, _, _, _},
    {"tfoot",        _, O, _, B, _, _},
    {"th",           _, O, _, B, _, _},
    {"thead",        _, O, _, B, _, _},
    {"time",         _, _, _, _, _, _},
    {"title",        _, _, _, _, _, _},
    {"tr",           _, O, _, B, _, _},
    {"track",        V, _, _, _, _, _},
    {"tt",           _, _, _, _, _, X},
    {"u",            _, _, _, _, _, _},
    {"ul",           _, _, _, B, P, _},
    {"var",          _, _, _, _, _, _},
    {"video",        _, _, _, _, _, _},
    {"wbr",          V, _, _, _, _, _},
    {"xmp",          _, _, _, B, P, X},
};

// Folds ASCII letters only, whatever the locale; the bytes of other characters come back
// unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

// Compares a name in any case with a lower-case table name.
int compareName(QByteArrayView name, const char* tableName)
{
    const qsizetype n = name.size();
    for (qsizetype i = 0;; ++i) {
        const char t = tableName[i];
        // The given name ends by its size and the table name at its zero byte, so both ends are
        // tested before the bytes are compared. A shorter name sorts first: "h" against "hr" gives
        // -1, and "hr1" against "hr" gives 1.
        if (i == n)
            return t == 0 ? 0 : -1;
        if (t == 0)
            return 1;
        const char c = lower(name[i]);
        if (c != t)
            return c < t ? -1 : 1;
    }
}

bool is(QByteArrayView name, const char* word) { return compareName(name, word) == 0; }

// Taking the words as a reference to an array lets a caller pass a braced list, with N deduced
// from it.
template <size_t N>
bool isOneOf(QByteArrayView name, const char* const (&words)[N])
{
    return std::any_of(std::begin(words), std::end(words), [&](const char* w) { return is(name, w); });
}

} // namespace

namespace Elements {

// The span refers to the static table itself, so it and the pointers find() returns stay valid
// while the program runs.
std::span<const ElementFacts> all() { return table; }

const ElementFacts* find(QByteArrayView name)
{
    // Looked up for every tag of a page scan: by first letter, then by length, then bytes.
    struct Index {
        // The rows of a letter run from its own entry up to, but not including, the next one; the
        // 27th entry ends the run of z. The nine names in a give begin[0] = 0 and begin[1] = 9.
        int begin[27] = {};
        qsizetype length[std::size(table)] = {};
        Index()
        {
            int at = 0;
            for (int letter = 0; letter < 26; ++letter) {
                begin[letter] = at;
                // The cursor only moves forward. A row that went back to an earlier letter would
                // halt it there, and the rows from that point on would belong to no letter and
                // never be found. A letter without rows, such as j, gets an empty run.
                while (at < int(std::size(table)) && table[at].name[0] == 'a' + letter)
                    ++at;
            }
            begin[26] = at;
            for (size_t i = 0; i < std::size(table); ++i)
                length[i] = qsizetype(std::strlen(table[i].name));
        }
    };
    // Built on the first call; C++ lets one thread construct a local static while others wait, so
    // callers need no lock of their own.
    static const Index index;
    if (name.isEmpty())
        return nullptr;
    const char first = lower(name[0]);
    // Every table name starts with a letter, so other names can be refused here; the test also
    // keeps the subscripts of begin in range.
    if (first < 'a' || first > 'z')
        return nullptr;
    // A row of another length is ruled out before its bytes are read: for "br", only one of the
    // rows in b gets as far as compareName().
    for (int i = index.begin[first - 'a']; i < index.begin[first - 'a' + 1]; ++i)
        if (index.length[i] == name.size() && compareName(name, table[i].name) == 0)
            return &table[i];
    return nullptr;
}

bool sameName(QByteArrayView a, QByteArrayView b)
{
    // The table is not consulted, so this also works for names it does not hold.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

// Answers for one open element at a time. With tbody incoming, both an open td and the tr around
// it give true, so a caller that wants to close both has to ask once for each.
bool startEndsOpen(QByteArrayView open, QByteArrayView incoming)
{
    if (is(open, "p")) {
        const ElementFacts* f = find(incoming);
        // An unknown name leaves the paragraph open, as does a known one without the flag: div
        // ends it, span and li do not.
        return f && f->closesParagraph;
    }
    if (is(open, "li"))
        return is(incoming, "li");
    if (is(open, "dt") || is(open, "dd"))
        return is(incoming, "dt") || is(incoming, "dd");
    // A table start tag is not in the list, so a table nested in a cell leaves that cell open.
    if (is(open, "td") || is(open, "th"))
        return isOneOf(incoming, {"td", "th", "tr", "tbody", "thead", "tfoot"});
    if (is(open, "tr"))
        return isOneOf(incoming, {"tr", "tbody", "thead", "tfoot"});
    // A tr is missing here because rows belong inside the section; only another section ends it.
    if (is(open, "thead") || is(open, "tbody") || is(open, "tfoot"))
        return isOneOf(incoming, {"tbody", "thead", "tfoot"});
    if (is(open, "option"))
        return is(incoming, "option") || is(incoming, "optgroup");
    // An option leaves its optgroup open, while an optgroup ends both an open option and an open
    // optgroup.
    if (is(open, "optgroup"))
        return is(incoming, "optgroup");
    if (is(open, "rt") || is(open, "rp") || is(open, "rb") || is(open, "rtc"))
        return isOneOf(incoming, {"rt", "rp", "rb", "rtc"});
    // A col is not in the list, so it stays inside an open colgroup.
    if (is(open, "colgroup") || is(open, "caption"))
        return isOneOf(incoming, {"tr", "tbody", "thead", "tfoot", "colgroup", "caption", "td", "th"});
    if (is(open, "head"))
        return is(incoming, "body");
    // Also the answer for an open body or html: the table marks their end tags as optional, but no
    // start tag ends them here.
    return false;
}

} // namespace Elements

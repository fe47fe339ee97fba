// SPDX-License-Identifier: GPL-3.0-or-later
// The element facts against the elements of the current HTML standard: every element it
// lists is known, with the standard's void, raw-text and optional-end-tag elements.

#include "tagaids/elementfacts.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// The index of elements of the HTML Living Standard.
const char* const StandardElements[] = {
    "a", "abbr", "address", "area", "article", "aside", "audio", "b", "base", "bdi", "bdo", "blockquote", "body",
    "br", "button", "canvas", "caption", "cite", "code", "col", "colgroup", "data", "datalist", "dd", "del",
    "details", "dfn", "dialog", "div", "dl", "dt", "em", "embed", "fieldset", "figcaption", "figure", "footer",
    "form", "h1", "h2", "h3", "h4", "h5", "h6", "head", "header", "hgroup", "hr", "html", "i", "iframe", "img",
    "input", "ins", "kbd", "label", "legend", "li", "link", "main", "map", "mark", "math", "menu", "meta", "meter",
    "nav", "noscript", "object", "ol", "optgroup", "option", "output", "p", "picture", "pre", "progress", "q", "rp",
    "rt", "ruby", "s", "samp", "script", "search", "section", "select", "slot", "small", "source", "span",
    "strong", "style", "sub", "summary", "sup", "svg", "table", "tbody", "td", "template", "textarea", "tfoot",
    "th", "thead", "time", "title", "tr", "track", "u", "ul", "var", "video", "wbr"};
const QSet<QString> StandardVoid = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta",
                                    "source", "track", "wbr"};
const QSet<QString> StandardRawText = {"script", "style"};
const QSet<QString> StandardOptionalEnd = {"html", "head", "body", "li", "dt", "dd", "p", "rt", "rp", "optgroup",
                                           "option", "colgroup", "caption", "thead", "tbody", "tfoot", "tr", "td",
                                           "th"};
// Void in the older HTML pages are written in, and still never closed.
const QSet<QString> LegacyVoid = {"basefont", "frame", "isindex", "keygen", "param"};

// Checks in both directions: from the list to the table, which finds missing elements and wrong
// flags, then from the table to the list, which finds extra entries not marked obsolete.
TEST(ElementFacts, MatchTheStandardsElementList)
{
    // Filled by the first loop and looked up by the second, so the loops can't be swapped.
    QSet<QString> standard;
    for (const char* name : StandardElements) {
        standard.insert(QString::fromLatin1(name));
        const ElementFacts* f = Elements::find(name);
        // Stops the test on an unknown name, since the next checks read through the pointer.
        ASSERT_TRUE(f) << name;
        EXPECT_FALSE(f->obsolete) << name;
        // Compared for equality, so a flag set on an element outside the set fails as well as one
        // missing: "div" marked void is as wrong as "br" not marked.
        EXPECT_EQ(f->isVoid, StandardVoid.contains(name)) << name;
        EXPECT_EQ(f->rawText, StandardRawText.contains(name)) << name;
        EXPECT_EQ(f->optionalEnd, StandardOptionalEnd.contains(name)) << name;
    }
    for (const ElementFacts& f : Elements::all()) {
        // Anything else is an element the standard dropped.
        EXPECT_EQ(f.obsolete, !standard.contains(QString::fromLatin1(f.name))) << f.name;
        // Goes one way only: a legacy element in the table must be void, but one absent from the
        // table is not noticed here.
        if (LegacyVoid.contains(f.name)) {
            EXPECT_TRUE(f.isVoid) << f.name;
        }
        // A void element has no content and no end tag, so it can be neither raw text nor an
        // element whose end tag may be left out.
        EXPECT_FALSE(f.isVoid && (f.optionalEnd || f.rawText)) << f.name;
    }
}

TEST(ElementFacts, LookUpIgnoresCaseAndKnowsOnlyWholeNames)
{
    ASSERT_TRUE(Elements::find("TD"));
    // The name returned is the table's lower-case spelling, not the one asked for.
    EXPECT_STREQ(Elements::find("Td")->name, "td");
    EXPECT_TRUE(Elements::find("BR")->isVoid);
    // "t" is the start of "td" and "tdx" goes on after it, so a comparison limited to the shorter
    // length would wrongly find both.
    EXPECT_EQ(Elements::find("t"), nullptr);
    EXPECT_EQ(Elements::find("tdx"), nullptr);
    EXPECT_EQ(Elements::find(""), nullptr);
    // Sorted, so that every name is found by halves.
    for (const ElementFacts& f : Elements::all())
        EXPECT_EQ(Elements::find(f.name), &f) << f.name;
}

// Asks whether the incoming start tag ends the open element without an end tag being written. The
// order of the two names matters: a "tr" ends an open "td", but a "td" inside an open "tr" just
// nests.
TEST(ElementFacts, OptionalEndsAreEndedByTheirFollowers)
{
    struct Case {
        const char* open;
        const char* incoming;
        bool ends;
    };
    // The upper-case pair shows that case is ignored here too. "div" never ends an open "div",
    // since its end tag is required, and "b" or "ul" are content that "p" and "li" may hold.
    const Case cases[] = {
        {"p", "div", true},      {"P", "TABLE", true}, {"p", "b", false},       {"p", "p", true},
        {"li", "li", true},      {"li", "ul", false},  {"dt", "dd", true},      {"dd", "dt", true},
        {"td", "td", true},      {"td", "th", true},   {"td", "tr", true},      {"tr", "tr", true},
        {"tr", "td", false},     {"option", "option", true}, {"option", "optgroup", true},
        {"thead", "tbody", true}, {"head", "body", true}, {"div", "div", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Elements::startEndsOpen(c.open, c.incoming), c.ends) << c.open << " " << c.incoming;
}

} // namespace

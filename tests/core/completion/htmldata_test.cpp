// SPDX-License-Identifier: GPL-3.0-or-later
#include "completion/htmldata.h"
#include "tagaids/elementfacts.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// The element index of current HTML (the living standard's list, with MathML's and SVG's roots).
const char* const CurrentElements[] = {
    "a", "abbr", "address", "area", "article", "aside", "audio", "b", "base", "bdi", "bdo", "blockquote",
    "body", "br", "button", "canvas", "caption", "cite", "code", "col", "colgroup", "data", "datalist",
    "dd", "del", "details", "dfn", "dialog", "div", "dl", "dt", "em", "embed", "fieldset", "figcaption",
    "figure", "footer", "form", "h1", "h2", "h3", "h4", "h5", "h6", "head", "header", "hgroup", "hr",
    "html", "i", "iframe", "img", "input", "ins", "kbd", "label", "legend", "li", "link", "main", "map",
    "mark", "math", "menu", "meta", "meter", "nav", "noscript", "object", "ol", "optgroup", "option",
    "output", "p", "picture", "pre", "progress", "q", "rp", "rt", "ruby", "s", "samp", "script", "search",
    "section", "select", "slot", "small", "source", "span", "strong", "style", "sub", "summary", "sup",
    "svg", "table", "tbody", "td", "template", "textarea", "tfoot", "th", "thead", "time", "title", "tr",
    "track", "u", "ul", "var", "video", "wbr"};

} // namespace

// Compares the data with CurrentElements in both directions. Each listed name must be found,
// marked current and described, and each element in the data must carry that mark exactly when the
// list has its name. An element that joins or leaves current HTML therefore has to change in the
// list and in the data together.
TEST(HtmlData, TheBuiltInFileReadsWholeAndCoversCurrentHtml)
{
    const HtmlData& d = HtmlData::instance();
    ASSERT_GT(d.elements().size(), 100u);

    QSet<QString> current;
    for (const char* name : CurrentElements) {
        current.insert(QString::fromLatin1(name));
        // The name is asked for in upper case, "BLOCKQUOTE" for "blockquote", so this also shows
        // that lookup ignores case.
        const HtmlData::Element* e = d.element(QString::fromLatin1(name).toUpper());
        // An ASSERT, because the next lines dereference the pointer.
        ASSERT_TRUE(e) << name;
        EXPECT_TRUE(e->inCurrentHtml) << name;
        EXPECT_FALSE(e->description.isEmpty()) << name;
    }
    for (const HtmlData::Element& e : d.elements())
        EXPECT_EQ(e.inCurrentHtml, current.contains(e.name)) << e.name.toStdString();
}

TEST(HtmlData, EveryAttributeNamedHasItsEntryAndValuesHaveNoDuplicates)
{
    const HtmlData& d = HtmlData::instance();
    for (const HtmlData::Element& e : d.elements()) {
        QSet<QString> seen;
        for (const QString& a : d.attributesOf(e.name)) {
            EXPECT_FALSE(seen.contains(a)) << e.name.toStdString() << " " << a.toStdString();
            seen.insert(a);
            // The entry is looked up by element and attribute together, since one name can take
            // different values on different elements: "align" ends with "char" on td but has four
            // values on p.
            const HtmlData::Attribute* entry = d.attribute(e.name, a);
            ASSERT_TRUE(entry) << e.name.toStdString() << " " << a.toStdString();
            EXPECT_FALSE(entry->description.isEmpty());
        }
    }
    // A set drops repeats, so the sizes match only when no value is listed twice.
    for (const HtmlData::Attribute& a : d.attributeEntries())
        EXPECT_EQ(QSet<QString>(a.values.begin(), a.values.end()).size(), a.values.size()) << a.name.toStdString();
    // The order of the values counts too: "text" must come first for an input.
    EXPECT_EQ(d.attribute("input", "type")->values.first(), "text");
    EXPECT_EQ(d.attribute("button", "TYPE")->values, QStringList({"submit", "reset", "button"}));
    EXPECT_EQ(d.attribute("td", "align")->values.last(), "char");
    EXPECT_EQ(d.attribute("p", "align")->values.size(), 4);
    EXPECT_TRUE(d.attribute("body", "bgcolor")->obsolete);
    EXPECT_EQ(d.attribute("a", "href")->kind, HtmlData::ValueKind::Url);
}

TEST(HtmlData, ColoursAndCharacterReferences)
{
    const HtmlData& d = HtmlData::instance();
    EXPECT_EQ(d.colours().size(), 16u);
    QHash<QString, char32_t> entities;
    for (const HtmlData::Entity& e : d.entities())
        entities.insert(e.name, e.codePoint);
    // Inserting an equal name overwrites the earlier one, so equal sizes prove that each name
    // occurs once.
    EXPECT_EQ(entities.size(), qsizetype(d.entities().size()));
    EXPECT_EQ(entities.value("nbsp"), 160u);
    EXPECT_EQ(entities.value("euro"), 0x20ACu);
    EXPECT_EQ(entities.value("amp"), 38u);
}

TEST(HtmlData, ABadLineIsNamed)
{
    QString error;
    // The second line repeats element a, and that one line makes the whole parse fail. The error
    // gives the line number, counted from 1, and then the line as written.
    EXPECT_FALSE(HtmlData::parse("element a inline; ; A link\nelement a inline; ; Again\n", &error));
    EXPECT_EQ(error, "line 2: element a inline; ; Again");
    EXPECT_FALSE(HtmlData::parse("elephant a\n", &error));
    // Comment lines and blank lines are skipped, and the error argument may be left out.
    EXPECT_TRUE(HtmlData::parse("# nothing\n\nelement b inline; ; Bold\n"));
}

TEST(HtmlData, AgreesWithTheElementFactsOfTheTagAids)
{
    const HtmlData& d = HtmlData::instance();
    for (const ElementFacts& f : Elements::all()) {
        const HtmlData::Element* e = d.element(QString::fromLatin1(f.name));
        ASSERT_TRUE(e) << f.name;
        // The same element facts, as completion and the tag aids must agree.
        EXPECT_EQ(e->isVoid, f.isVoid) << f.name;
        EXPECT_EQ(e->optionalEnd, f.optionalEnd) << f.name;
        EXPECT_EQ(e->rawText, f.rawText) << f.name;
        EXPECT_EQ(e->block, f.block) << f.name;
        // The two tables store this fact with opposite meaning, hence the negation.
        EXPECT_EQ(!e->inCurrentHtml, f.obsolete) << f.name;
    }
    for (const HtmlData::Element& e : d.elements())
        EXPECT_TRUE(Elements::find(e.name.toLatin1())) << e.name.toStdString();
    // Names were matched both ways above; equal sizes also rule out a repeat in just one table.
    EXPECT_EQ(d.elements().size(), Elements::all().size());
}

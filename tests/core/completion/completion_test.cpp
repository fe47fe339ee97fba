// SPDX-License-Identifier: GPL-3.0-or-later
#include "completion/completioncontext.h"
#include "completion/completionlist.h"
#include "completion/htmldata.h"

#include "app/memoryeditbuffer.h"
#include "completion/pathlist.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using K = CompletionContext;

// Follows a completion from the text before the caret to the offered items: completionContext()
// decides what is being typed, and completionItems() turns that into a list from the HTML data and
// the extras the caller supplies. Those extras are the site's paths, the page's anchors and the
// innermost open element, and the functions that gather them are tested here on a temporary folder
// and on short texts. The helpers shorten a list to its labels and give a context kind a readable
// name for failures.
const char* kindName(int kind)
{
    // Indexed by the kind's value, so the order here must follow that of the enumerators, and a
    // new kind needs a name.
    static const char* names[] = {"none", "element", "endtag", "attribute", "value", "entity"};
    return names[kind];
}

// The labels of the list at the end of text, the first `count` of them.
QStringList labels(const QString& text, int count = 3, const CompletionExtras& extras = {})
{
    const auto items = completionItems(completionContext(text, 0), HtmlData::instance(), extras);
    QStringList out;
    for (size_t i = 0; i < items.size() && int(i) < count; ++i)
        out << items[i].label;
    return out;
}

} // namespace

TEST(CompletionContext, TheCaretsPlaceDecidesWhatIsCompleted)
{
    // A name is completed until a blank follows it, and an attribute only after a blank: straight
    // after a closing quote there is nothing to offer. Comments, scripts, styles and the DOCTYPE
    // offer nothing either, but completion works again after the script's end tag.
    struct Case {
        const char* before;
        int kind;
        const char* prefix;
        const char* element;
        const char* attribute;
    } cases[] = {
        {"<P>Text <", K::ElementName, "", "", ""},
        {"<P>Text <ta", K::ElementName, "ta", "", ""},
        {"<P>Text </", K::EndTagName, "", "", ""},
        {"<P>Text </P", K::EndTagName, "P", "", ""},
        {"<TD ", K::AttributeName, "", "TD", ""},
        {"<TD ALIGN=LEFT co", K::AttributeName, "co", "TD", ""},
        {"<img src=\"a.gif\" ", K::AttributeName, "", "img", ""},
        {"<img src=\"a.gif\"", K::None, "", "", ""},
        {"<TD", K::ElementName, "TD", "", ""},
        {"<TD ALIGN=", K::AttributeValue, "", "TD", "ALIGN"},
        {"<TD ALIGN = ", K::AttributeValue, "", "TD", "ALIGN"},
        {"<TD ALIGN=ce", K::AttributeValue, "ce", "TD", "ALIGN"},
        {"<a href=\"pages/in", K::AttributeValue, "pages/in", "a", "href"},
        {"<a href='#to", K::AttributeValue, "#to", "a", "href"},
        {"<a title=\"1 < 2\" href=\"", K::AttributeValue, "", "a", "href"},
        {"Caf&eac", K::Entity, "eac", "", ""},
        {"Fish &", K::Entity, "", "", ""},
        {"Fish & chips", K::None, "", "", ""},
        {"<!-- <", K::None, "", "", ""},
        {"<!-- <TD ", K::None, "", "", ""},
        {"<SCRIPT>if (a <", K::None, "", "", ""},
        {"<STYLE>p { x: <", K::None, "", "", ""},
        {"<!DOCTYPE ", K::None, "", "", ""},
        {"<SCRIPT></SCRIPT><", K::ElementName, "", "", ""},
        {"", K::None, "", "", ""},
    };
    for (const Case& c : cases) {
        const QString before = QString::fromUtf8(c.before);
        // 100 stands for the position in the page where the given text starts, and replaceStart
        // must include it. For the second case the text has 11 characters and the prefix "ta" 2,
        // so replacing starts at 109.
        const CompletionContext got = completionContext(before, 100);
        EXPECT_STREQ(kindName(got.kind), kindName(c.kind)) << c.before;
        // The other fields are compared only once the kind is right and there is something to
        // complete.
        if (got.kind != K::None && got.kind == c.kind) {
            EXPECT_EQ(got.prefix, QString::fromUtf8(c.prefix)) << c.before;
            EXPECT_EQ(got.replaceStart, 100 + before.size() - got.prefix.size()) << c.before;
            EXPECT_EQ(got.element, QString::fromUtf8(c.element)) << c.before;
            EXPECT_EQ(got.attribute, QString::fromUtf8(c.attribute)) << c.before;
        }
    }
}

TEST(CompletionList, OffersNamesInTheCaseTypedWithoutWhatIsThere)
{
    EXPECT_EQ(labels("<P>x <ta"), QStringList({"table"}));
    EXPECT_EQ(labels("<P>x <TA"), QStringList({"TABLE"}));
    EXPECT_EQ(labels("<P>x <", 2), QStringList({"A", "ABBR"}));   // the page's case
    EXPECT_EQ(labels("<p>x <", 2), QStringList({"a", "abbr"}));
    // An attribute the tag already has is left out. The count of 100 lets the test look beyond the
    // first three labels.
    EXPECT_FALSE(labels("<TD NOWRAP ALIGN=LEFT ", 100).contains("ALIGN"));
    EXPECT_TRUE(labels("<TD NOWRAP ALIGN=LEFT ", 100).contains("VALIGN"));
    EXPECT_TRUE(labels("<TD NOWRAP ", 100).contains("COLSPAN"));
    EXPECT_TRUE(labels("<td ", 100).contains("onclick")); // the global ones too
    EXPECT_FALSE(labels("<td ", 100).contains("href"));

    const auto items = completionItems(completionContext("<TD ROWS", 0), HtmlData::instance());
    ASSERT_EQ(items.size(), 1u);
    // The insertion brings an empty pair of quotes, and caretBack moves the caret one character
    // back, between them.
    EXPECT_EQ(items[0].insert, "ROWSPAN=\"\"");
    EXPECT_EQ(items[0].caretBack, 1);
    EXPECT_FALSE(items[0].description.isEmpty());
}

TEST(CompletionList, ValuesFollowTheAttribute)
{
    EXPECT_EQ(labels("<input type=\"ch"), QStringList({"checkbox"}));
    // The values depend on the element as well: type offers other values on a button than on an
    // input.
    EXPECT_EQ(labels("<button type=", 5), QStringList({"submit", "reset", "button"}));
    EXPECT_EQ(labels("<FORM METHOD=P"), QStringList({"POST"}));
    EXPECT_EQ(labels("<a target=\"", 4), QStringList({"_blank", "_self", "_parent", "_top"}));
    EXPECT_EQ(labels("<body bgcolor=\"na"), QStringList({"navy"}));
    // After a bare "#" the pattern for a colour leads the list. Once digits are typed it no longer
    // matches, and only real colours remain.
    EXPECT_EQ(labels("<font color=#", 2), QStringList({"#RRGGBB", "#000000"}));
    EXPECT_EQ(labels("<font color=\"#FF"), QStringList({"#FFFFFF", "#FF0000", "#FF00FF"}));
    // An attribute without a fixed set of values gives an empty list.
    EXPECT_EQ(labels("<p title=\""), QStringList());

    const auto unquoted = completionItems(completionContext("<P ALIGN=", 0), HtmlData::instance());
    ASSERT_FALSE(unquoted.empty());
    // Without an opening quote the insertion brings both quotes; after one it is the bare value,
    // or the quotes would be doubled.
    EXPECT_EQ(unquoted[0].insert, "\"left\"");
    const auto quoted = completionItems(completionContext("<P ALIGN='", 0), HtmlData::instance());
    EXPECT_EQ(quoted[0].insert, "left");

    CompletionExtras site;
    site.paths = {"images/", "index.htm", "Index2.htm"};
    site.anchors = {"top", "contents"};
    // Paths match whatever their case, so "in" also finds Index2.htm.
    EXPECT_EQ(labels("<a href=\"in", 5, site), QStringList({"index.htm", "Index2.htm"}));
    // The anchors are not offered for an image; for a link they appear once "#" is typed, and
    // their labels carry it.
    EXPECT_EQ(labels("<img src=\"", 5, site), QStringList({"images/", "index.htm", "Index2.htm"}));
    EXPECT_EQ(labels("<a href=\"#t", 5, site), QStringList({"#top"}));
    EXPECT_EQ(labels("<a href=\"", 5, CompletionExtras{}), QStringList()); // an untitled page: none
}

TEST(CompletionList, EndTagsLeadWithTheInnermostOpenElementAndEntitiesShowTheirCharacter)
{
    CompletionExtras extras;
    // The innermost element is handed in by the caller; completionItems() puts it first and does
    // not look for it in the text.
    extras.innermostOpen = "TD";
    EXPECT_EQ(labels("<TD>x</", 1, extras), QStringList({"TD"}));
    const auto items = completionItems(completionContext("<TD>x</", 0), HtmlData::instance(), extras);
    // The "</" is already typed, so only the name and the closing bracket are inserted.
    EXPECT_EQ(items[0].insert, "TD>");
    for (const CompletionItem& i : items)
        EXPECT_NE(i.label, "BR"); // no end tag for a void element
    // The label shows the character after the name, but only the name and its semicolon are
    // inserted. Case counts here, since "eacute" and "Eacute" are different characters.
    EXPECT_EQ(labels("<P>Caf&eacu"), QStringList({QString::fromUtf8("eacute  é")}));
    EXPECT_EQ(completionItems(completionContext("&Eacu", 0), HtmlData::instance())[0].insert, "Eacute;");
}

TEST(CompletionPaths, FolderEntriesAsTypedAndThePagesAnchors)
{
    QTemporaryDir site;
    ASSERT_TRUE(site.isValid());
    QDir(site.path()).mkpath("images/icons");
    for (const char* f : {"index.htm", "About.htm", ".hidden", "images/logo.gif"})
        QFile(site.filePath(f)).open(QIODevice::WriteOnly);
    // Only the folder itself is listed, with subfolders first and marked by a slash. The hidden
    // file and the contents of images are left out.
    EXPECT_EQ(relativePathsFor(site.path(), ""), QStringList({"images/", "About.htm", "index.htm"}));
    // Only the part up to the last slash chooses the folder. The "lo" does not narrow this list,
    // which is why icons is still in it; completionItems() does the matching.
    EXPECT_EQ(relativePathsFor(site.path(), "images/lo"), QStringList({"images/icons/", "images/logo.gif"}));
    EXPECT_EQ(relativePathsFor(site.path(), "nothere/"), QStringList());
    EXPECT_EQ(relativePathsFor(site.path(), "http://x/"), QStringList());
    EXPECT_EQ(relativePathsFor(QString(), ""), QStringList()); // an untitled page
    // The last argument limits the number of entries.
    EXPECT_EQ(relativePathsFor(site.path(), "", 1).size(), 1);

    // Names a link cannot hold as they are come percent-encoded; an encoded folder is read.
    QTemporaryDir odd;
    ASSERT_TRUE(odd.isValid());
    QDir(odd.path()).mkpath("my dir");
    // Blanks, quotes, "#", "%", "&" and "?" would break a link or change its meaning if they were
    // written as they are.
    for (const char* f : {"my dir/a b.htm", "say \"hi\".htm", "x#1.htm", "50%.htm", "R&D?.htm", "it's.htm",
                          "caf\u00e9.htm"})
        QFile(odd.filePath(QString::fromUtf8(f))).open(QIODevice::WriteOnly);
    // The percent sign is encoded too, so "50%.htm" becomes "50%25.htm" and reads back as the same
    // name. The "é" stays as it is.
    EXPECT_EQ(relativePathsFor(odd.path(), ""),
              QStringList({"my%20dir/", "50%25.htm", QString::fromUtf8("caf\u00e9.htm"), "it%27s.htm",
                           "R%26D%3F.htm", "say%20%22hi%22.htm", "x%231.htm"}));
    EXPECT_EQ(relativePathsFor(odd.path(), "my%20dir/a"), QStringList({"my%20dir/a%20b.htm"}));
    CompletionExtras extras;
    extras.paths = relativePathsFor(odd.path(), "my%20dir/");
    EXPECT_EQ(labels("<a href=\"my%20dir/a%20", 5, extras), QStringList({"my%20dir/a%20b.htm"}));
    // A blank typed as such still finds the encoded name, so both ways of typing lead to the same
    // entry.
    EXPECT_EQ(labels("<a href=\"my%20dir/a b", 5, extras), QStringList({"my%20dir/a%20b.htm"}));

    // Both ids and the names of links count, in page order, and "news" is listed once although two
    // elements have it. The name of a META element is no anchor.
    EXPECT_EQ(pageAnchors("<A NAME=\"top\"></A><h2 id='news'>\n<META NAME=\"keywords\"><a href=x name=end>"
                          "<p id=\"news\">"),
              QStringList({"top", "news", "end"}));
}

TEST(CompletionList, TheInnermostOpenElementIsFoundFromTheTags)
{
    // Void elements never stay open, and tags inside comments and scripts do not count. When
    // everything is closed the answer is empty.
    struct Case {
        const char* before;
        const char* open;
    } cases[] = {
        {"<TABLE><TR><TD>x", "TD"},
        {"<p>one<br><img src=x>", "p"},
        {"<ul><li>a<li>b", "li"},
        {"<div><!-- <span> --><script>var s = '<b>';</script>", "div"},
        {"<b>x</b>", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.before) + QStringLiteral("</");
        MemoryEditBuffer buffer(text);
        // The position is that of the "</" just typed, so the search covers only what stands
        // before it. For the closed b element that is 10 - 2 = 8, right after its end tag.
        EXPECT_EQ(innermostOpenElement(buffer, int(text.size()) - 2), QString::fromUtf8(c.open)) << c.before;
    }
}

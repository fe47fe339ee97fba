// SPDX-License-Identifier: GPL-3.0-or-later
#include "maphtml.h"

#include "qstringprint.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// Pins down the text form of image maps from both sides: the writing functions are compared with
// exact strings, and readMap is fed written, hand-made, broken and very long text. The round-trip
// test joins the two, so a change to quoting or escaping on one side alone shows up there. The
// tests share no state; each builds its own areas and text, and none needs a window.
TEST(MapHtml, WritesEveryShapeWithEscapedValues)
{
    MapArea r = MapArea::rect({1, 2}, {30, 40});
    r.href = "a.htm?x=1&y=\"2\"";
    r.alt = "Tom & Jerry <3";
    MapArea c = MapArea::circle({50, 60}, 7);
    // With href left empty the writer must put NOHREF in place of HREF, while an empty alt, as on
    // the polygon below, still gives ALT="".
    c.alt = "no link";
    MapArea p = MapArea::polygon({{0, 0}, {10, 0}, {5, 8}});
    p.href = "tri.htm";
    // The exact comparison also fixes the order of attributes and coordinates: a circle is centre
    // first, then radius, so {50, 60} with 7 becomes "50,60,7".
    EXPECT_EQ(writeMap("nav", {r, c, p}),
              "<MAP NAME=\"nav\">\n"
              "<AREA SHAPE=\"RECT\" COORDS=\"1,2,30,40\" HREF=\"a.htm?x=1&amp;y=&quot;2&quot;\" "
              "ALT=\"Tom &amp; Jerry &lt;3\">\n"
              "<AREA SHAPE=\"CIRCLE\" COORDS=\"50,60,7\" NOHREF ALT=\"no link\">\n"
              "<AREA SHAPE=\"POLY\" COORDS=\"0,0,10,0,5,8\" HREF=\"tri.htm\" ALT=\"\">\n"
              "</MAP>\n");
    // The map name is passed bare and gains its "#" in USEMAP; leaving out the last argument gives
    // an empty ALT.
    EXPECT_EQ(writeImgTag("pic.gif", "nav", QSize(120, 80)),
              "<IMG SRC=\"pic.gif\" ALT=\"\" USEMAP=\"#nav\" WIDTH=120 HEIGHT=80 BORDER=0>");
    EXPECT_EQ(writeImgTag("pic.gif", "nav", QSize(120, 80), "Tom & \"Jerry\""),
              "<IMG SRC=\"pic.gif\" ALT=\"Tom &amp; &quot;Jerry&quot;\" USEMAP=\"#nav\" WIDTH=120 HEIGHT=80 BORDER=0>");
    // The area for the rest of the picture has no points, so no COORDS may be written for it.
    MapArea rest = MapArea::rest();
    rest.href = "other.htm";
    EXPECT_EQ(writeMap("m", {rest}), "<MAP NAME=\"m\">\n<AREA SHAPE=\"DEFAULT\" HREF=\"other.htm\" ALT=\"\">\n</MAP>\n");
}

TEST(MapHtml, WhatIsWrittenReadsBack)
{
    MapArea r = MapArea::rect({1, 2}, {30, 40});
    r.href = "a.htm?x=1&y=\"2\"";
    r.alt = "Tom & Jerry <3";
    MapArea c = MapArea::circle({50, 60}, 7);
    MapArea p = MapArea::polygon({{0, 0}, {10, 0}, {5, 8}});
    p.href = "tri.htm";
    MapArea rest = MapArea::rest();
    rest.href = "rest.htm";
    rest.alt = "Everything else";
    // The picture tag and the map go through one string, so the reader has to recover the
    // picture's name and text as well as the areas.
    const ReadMap m = readMap(writeMapHtml("my pic.gif", QSize(100, 100), "nav", {r, c, p, rest}, "A <map>"));
    EXPECT_TRUE(m.found);
    EXPECT_EQ(m.name, "nav");
    EXPECT_EQ(m.imageSrc, "my pic.gif");
    EXPECT_EQ(m.imageAlt, "A <map>");
    // Comparing whole areas covers the circle too: its NOHREF has to come back as an empty href.
    EXPECT_EQ(m.areas, (QList<MapArea>{r, c, p, rest}));
    EXPECT_EQ(m.skipped, 0);
}

TEST(MapHtml, ReadsHandWrittenMapsAndSkipsWhatItCannotUse)
{
    // The first map sits inside a comment and the last follows the one wanted, so neither may add
    // areas. Between them come unquoted and single-quoted values, blanks around "=", a shortened
    // shape name and mixed case.
    const QString html = R"(<p>a < b</p><!-- <map name="old"><area coords="1,1,5,5"></map> -->
<img src='logo.png' usemap=#top>
<map name = top >
  <area shape=rect coords="10, 20, 5, 8" href=one.htm alt='One'>
  <Area Shape="Circ" Coords="5 5 3" HREF="two.htm" />
  <AREA coords="1,1,9,9" href="three.htm">
  <AREA SHAPE="poly" COORDS="1,1,2,2" href="bad.htm">
  <AREA SHAPE="rect" COORDS="10%,0,50%,100%" href="pct.htm">
  <AREA SHAPE="default" href="rest.htm">
  <AREA SHAPE="poly" COORDS="0,0,8,0,4,6" HREF="&#116;ri.htm" ALT="&quot;tri&quot;">
</map>
<map name="second"><area shape="rect" coords="0,0,1,1"></map>)";
    const ReadMap m = readMap(html);
    EXPECT_EQ(m.name, "top");
    EXPECT_EQ(m.imageSrc, "logo.png");
    // Seven areas stand in the map: five are kept and two skipped. The assertion stops the test
    // before the indexing below could run past the end.
    ASSERT_EQ(m.areas.size(), 5);
    EXPECT_EQ(m.areas[0].points, (QList<QPoint>{{5, 8}, {10, 20}})); // corners given in any order
    EXPECT_EQ(m.areas[0].alt, "One");
    EXPECT_EQ(m.areas[1].shape, AreaShape::Circle);
    // Blanks separate numbers as well as commas do, so "5 5 3" is centre 5,5 and radius 3.
    EXPECT_EQ(m.areas[1].radius, 3);
    EXPECT_EQ(m.areas[1].href, "two.htm");
    EXPECT_EQ(m.areas[2].shape, AreaShape::Rect); // no SHAPE means a rectangle
    EXPECT_EQ(m.areas[3].shape, AreaShape::Default); // kept, with its link
    EXPECT_EQ(m.areas[3].href, "rest.htm");
    EXPECT_EQ(m.areas[4].href, "tri.htm");
    EXPECT_EQ(m.areas[4].alt, "\"tri\"");
    // The two are the polygon with only two points and the rectangle given in percentages; areas
    // of the other maps are not counted.
    EXPECT_EQ(m.skipped, 2);
}

TEST(MapHtml, BrokenTextNeitherHangsNorInventsAreas)
{
    for (const char* text : {"", "<", "<map", "<area shape=\"rect coords=1,2,3,4", "<<<<>>>>", "<map name=x><area",
                             "<area coords=\"1,2,3,4\" href='x", "<!--", "&#xffffffff;"}) {
        const ReadMap m = readMap(QString::fromLatin1(text));
        // A text may give no area at all, which passes; one that does give an area must give a
        // complete rectangle with two corners.
        for (const MapArea& a : m.areas)
            EXPECT_TRUE(a.shape == AreaShape::Rect && a.points.size() == 2) << text;
    }
    EXPECT_FALSE(readMap("<p>No map here</p>").found);
    // Zero and a lone surrogate are not characters, so both references stay as written. An area
    // outside a map is still read, and value(0) gives an empty area rather than failing if the
    // list is empty.
    EXPECT_EQ(readMap("<area href=\"a&#0;b&#xD800;c\" coords=\"0,0,4,4\">").areas.value(0).href, "a&#0;b&#xD800;c");
}

TEST(MapHtml, LongValuesReadInTimeProportionalToTheirLength)
{
    // One megabyte in a single attribute value, in the patterns that make a reference search
    // look far ahead; each must read well within a few seconds even in a sanitizer build.
    const qsizetype mb = 1 << 20;
    for (const char* unit : {"&#", "&", "&#x1", "&amp", "&lt;&"}) {
        QString value;
        while (value.size() < mb)
            value += QLatin1String(unit);
        const QString html = "<area shape=rect coords=\"0,0,4,4\" alt=\"" + value + "\" href=x>";
        QElapsedTimer clock;
        clock.start();
        const ReadMap m = readMap(html);
        // The time is scaled to 1,048,576 characters, so the limit does not depend on how far a
        // unit overshoots the target length.
        const double secondsPerMb = clock.nsecsElapsed() / 1e9 * mb / html.size();
        ASSERT_EQ(m.areas.size(), 1) << unit;
        // The link comes after the long value, so reading it correctly shows that the end of that
        // value was found.
        EXPECT_EQ(m.areas[0].href, "x");
        EXPECT_LT(secondsPerMb, 3.0) << unit;
    }
    // A reference right at the end of the value, and one that ends one character too late.
    EXPECT_EQ(readMap("<area coords=0,0,4,4 alt=\"a&#x10ffff;\">").areas.value(0).alt,
              "a" + QString::fromUcs4(U"\U0010ffff"));
    // Two leading zeros leave the number unchanged but make the reference longer than the reader
    // accepts, so it stays as text.
    EXPECT_EQ(readMap("<area coords=0,0,4,4 alt=\"&#x0010ffff;\">").areas.value(0).alt, "&#x0010ffff;");
}

TEST(MapHtml, MapNameFromFileName)
{
    // The folder and ending are dropped and the blank becomes an underscore. Below, each accented
    // letter becomes one underscore while digits and the hyphen stay, and a name with nothing
    // before its dot falls back to "map".
    EXPECT_EQ(mapNameFor("/x/nav bar.gif"), "nav_bar");
    EXPECT_EQ(mapNameFor("/x/Ünï-1.png"), "_n_-1");
    EXPECT_EQ(mapNameFor("/x/.gif"), "map");
}

} // namespace

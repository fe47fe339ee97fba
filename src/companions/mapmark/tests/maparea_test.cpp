// SPDX-License-Identifier: GPL-3.0-or-later
#include "mapdocument.h"

#include "qstringprint.h"

#include <gtest/gtest.h>

namespace {

// Checks the geometry of areas with small shapes whose results can be worked out by hand, then the
// document's editing and the HTML it writes. The area functions return changed copies, so one
// shape can serve several checks, while the document test is a single chain in which each step
// builds on the one before.
TEST(MapArea, HitTestFollowsTheBrowserAndTheFirstAreaWins)
{
    const QList<MapArea> areas = {
        MapArea::rect({10, 10}, {30, 20}),
        MapArea::circle({25, 15}, 10),
        MapArea::polygon({{50, 0}, {60, 20}, {40, 20}}),
    };
    EXPECT_EQ(areaAt(areas, {10, 10}), 0);
    // This point is also inside the circle, 5.7 pixels from its centre, but the rectangle comes
    // first in the list.
    EXPECT_EQ(areaAt(areas, {29, 19}), 0);
    EXPECT_EQ(areaAt(areas, {30, 15}), 1); // the rectangle's right edge is outside it
    // Ten pixels from the centre is exactly the radius and still inside; the next check, at
    // eleven, is outside.
    EXPECT_EQ(areaAt(areas, {35, 15}), 1);
    EXPECT_EQ(areaAt(areas, {36, 15}), -1);
    EXPECT_EQ(areaAt(areas, {50, 10}), 2);
    // Inside the triangle's bounding box but not the triangle, which at y = 2 reaches only from x
    // = 49 to 51.
    EXPECT_EQ(areaAt(areas, {42, 2}), -1);
}

TEST(MapArea, DraggingGripsResizes)
{
    const MapArea r = MapArea::rect({10, 10}, {30, 20});
    // Grip 2 is the bottom right corner at (30,20); one pixel off each way is within the tolerance
    // of 2.
    EXPECT_EQ(handleAt(r, {31, 21}, 2), 2);
    EXPECT_EQ(handleAt(r, {20, 15}, 2), -1);
    EXPECT_EQ(withHandleMoved(r, 2, {40, 25}).points, (QList<QPoint>{{10, 10}, {40, 25}}));
    // Past the opposite corner the rectangle flips instead of going inside out.
    EXPECT_EQ(withHandleMoved(r, 0, {35, 25}).points, (QList<QPoint>{{30, 20}, {35, 25}}));
    // The radius follows the distance to the pointer: (3,4) is 5 away from the centre, (6,8) is
    // 10.
    EXPECT_EQ(withHandleMoved(MapArea::circle({0, 0}, 5), 0, {3, 4}).radius, 5);
    EXPECT_EQ(withHandleMoved(MapArea::circle({0, 0}, 5), 0, {6, 8}).radius, 10);
    const MapArea p = MapArea::polygon({{0, 0}, {10, 0}, {5, 9}});
    EXPECT_EQ(withHandleMoved(p, 2, {5, 20}).points[2], QPoint(5, 20));
    // There is no corner 7, so the polygon comes back unchanged.
    EXPECT_EQ(withHandleMoved(p, 7, {5, 20}), p);
}

TEST(MapArea, MovingStaysInsideThePicture)
{
    const QSize pic(100, 50);
    const MapArea r = MapArea::rect({10, 10}, {30, 20});
    EXPECT_EQ(movedBy(r, {5, 5}, pic).points, (QList<QPoint>{{15, 15}, {35, 25}}));
    // The step is cut to -10 each way, and the rectangle keeps its size of 20 by 10.
    EXPECT_EQ(movedBy(r, {-50, -50}, pic).points, (QList<QPoint>{{0, 0}, {20, 10}}));
    EXPECT_EQ(movedBy(r, {500, 500}, pic).points, (QList<QPoint>{{80, 40}, {100, 50}}));
    const MapArea c = MapArea::circle({50, 25}, 10);
    // The centre stops one radius from the edge, so the whole circle stays inside.
    EXPECT_EQ(movedBy(c, {-100, 0}, pic).points[0], QPoint(10, 25));
}

TEST(MapArea, ResizingByKeysAndUsableShapes)
{
    EXPECT_EQ(resizedBy(MapArea::rect({10, 10}, {30, 20}), 5, -3).points[1], QPoint(35, 17));
    // The width stops at 1, so the right edge cannot pass the left.
    EXPECT_EQ(resizedBy(MapArea::rect({10, 10}, {30, 20}), -100, 0).points[1], QPoint(11, 20));
    EXPECT_EQ(resizedBy(MapArea::circle({5, 5}, 4), 0, -1).radius, 3);
    EXPECT_EQ(resizedBy(MapArea::circle({5, 5}, 1), -5, 0).radius, 1);
    // The polygon is stretched from its left edge: a width of 10 becomes 20, so x = 10 moves to 20
    // and x = 0 stays.
    EXPECT_EQ(resizedBy(MapArea::polygon({{0, 0}, {10, 0}, {0, 10}}), 10, 0).points,
              (QList<QPoint>{{0, 0}, {20, 0}, {0, 10}}));

    EXPECT_TRUE(isUsable(MapArea::rect({0, 0}, {2, 2})));
    EXPECT_FALSE(isUsable(MapArea::rect({0, 0}, {1, 5})));
    EXPECT_FALSE(isUsable(MapArea::circle({0, 0}, 0)));
    EXPECT_FALSE(isUsable(MapArea::polygon({{0, 0}, {5, 5}})));
    // Three points on one line enclose nothing.
    EXPECT_FALSE(isUsable(MapArea::polygon({{0, 0}, {5, 5}, {10, 10}})));
}

TEST(MapArea, TheRestOfThePictureTakesWhatNoEarlierAreaTakes)
{
    const MapArea rest = MapArea::rest();
    const QList<MapArea> areas{MapArea::rect({0, 0}, {10, 10}), rest};
    EXPECT_EQ(areaAt(areas, {5, 5}), 0);
    EXPECT_EQ(areaAt(areas, {50, 50}), 1);
    EXPECT_TRUE(isUsable(rest));
    // With no outline there are no grips, and moving or resizing leaves the area as it is.
    EXPECT_TRUE(handles(rest).isEmpty());
    EXPECT_EQ(movedBy(rest, {5, 5}, QSize(100, 100)), rest);
    EXPECT_EQ(resizedBy(rest, 5, 5), rest);
}

TEST(MapDocument, EditsKeepLinksAndMarkTheMapModified)
{
    MapDocument d;
    d.setImage("/pics/my nav-bar.gif", QSize(200, 100));
    // The suffix is dropped and the space becomes "_", while the hyphen is kept.
    EXPECT_EQ(d.name(), "my_nav-bar");
    EXPECT_FALSE(d.modified());
    // A refused shape takes no index, so the next one added gets 0.
    EXPECT_EQ(d.add(MapArea::rect({0, 0}, {1, 1})), -1);
    ASSERT_EQ(d.add(MapArea::rect({10, 10}, {50, 40})), 0);
    d.setHref("home.htm");
    d.setAlt("Home");
    d.moveSelected({5, 0});
    d.resizeSelected(10, 0);
    // The move takes x from 10 and 50 to 15 and 55, and the resize adds 10 to the right edge,
    // giving 65.
    EXPECT_EQ(d.areas()[0].points, (QList<QPoint>{{15, 10}, {65, 40}}));
    EXPECT_EQ(d.areas()[0].href, "home.htm");
    EXPECT_TRUE(d.modified());
    EXPECT_EQ(d.html(), "<IMG SRC=\"my nav-bar.gif\" ALT=\"\" USEMAP=\"#my_nav-bar\" WIDTH=200 HEIGHT=100 BORDER=0>\n"
                        "<MAP NAME=\"my_nav-bar\">\n"
                        "<AREA SHAPE=\"RECT\" COORDS=\"15,10,65,40\" HREF=\"home.htm\" ALT=\"Home\">\n"
                        "</MAP>\n");
    // With a target folder, SRC becomes the path from that folder to the picture.
    EXPECT_TRUE(d.html("/pages").startsWith("<IMG SRC=\"../pics/my nav-bar.gif\""));
    d.removeSelected();
    EXPECT_TRUE(d.areas().isEmpty());
    EXPECT_EQ(d.selected(), -1);
    for (AreaShape s : {AreaShape::Rect, AreaShape::Circle, AreaShape::Polygon})
        EXPECT_TRUE(isUsable(d.defaultArea(s)));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "mapmarkwindow.h"
#include "modalanswer.h"
#include "qstringprint.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the map editor's window as a user would, with mouse and key events on the canvas and
// actions found by name, then checks the document, clipboard and saved files. Each fixture test
// starts with its own temporary folder, a 200 by 100 picture in it and a shown window that has
// opened that picture. Message boxes are modal, so the answer has to be set up before the call
// that brings up the box. The last test stands outside the fixture because it needs a window
// without a picture.
class MapmarkWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QImage img(200, 100, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        picture = dir.filePath("nav.png");
        // A failed assertion here keeps the test body from running, so no test goes on without its
        // picture or canvas.
        ASSERT_TRUE(img.save(picture));
        w.show();
        ASSERT_TRUE(w.openImage(picture));
        canvas = w.canvas();
    }
    // The name must be an object name set in the window, as the action found is used directly. A
    // disabled action ignores the trigger, so the state has to allow it first.
    void trigger(const char* name) { w.findChild<QAction*>(name)->trigger(); }
    // Sends a press, a move to the midpoint, a move to the end and a release, so the canvas sees
    // movement with an intermediate position rather than a single jump.
    void drag(const QPoint& from, const QPoint& to)
    {
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas, (from + to) / 2);
        QTest::mouseMove(canvas, to);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
    }

    // Declared before the window, so the window is destroyed first and the folder with its picture
    // is removed afterwards.
    QTemporaryDir dir;
    QString picture;
    MapmarkWindow w;
    MapCanvas* canvas = nullptr;
};

TEST_F(MapmarkWindowTest, DrawEveryShapeLinkItAndCopyTheMap)
{
    trigger("actionRectTool");
    drag({10, 10}, {60, 40});
    // A newly drawn area is the selected one, so what is typed into the link and text fields goes
    // to it.
    QTest::keyClicks(w.findChild<QLineEdit*>("hrefEdit"), "home.htm");
    QTest::keyClicks(w.findChild<QLineEdit*>("altEdit"), "Home");
    QTest::keyClicks(w.findChild<QLineEdit*>("imageAltEdit"), "Site \"map\"");

    trigger("actionCircleTool");
    // A circle is dragged from its centre outwards: from 100,50 to 110,50 gives radius 10.
    drag({100, 50}, {110, 50});
    QTest::keyClicks(w.findChild<QLineEdit*>("hrefEdit"), "about.htm");

    trigger("actionPolygonTool");
    for (QPoint p : {QPoint(150, 10), QPoint(190, 10), QPoint(170, 40)})
        QTest::mouseClick(canvas, Qt::LeftButton, {}, p);
    // Return closes the polygon after its three corners; until then the clicks only add points.
    QTest::keyClick(canvas, Qt::Key_Return);

    ASSERT_EQ(w.document().areas().size(), 3);
    EXPECT_EQ(w.findChild<QListWidget*>("areaList")->count(), 3);

    // Select the rectangle again and move it: by mouse, then by key.
    trigger("actionSelectTool");
    drag({30, 20}, {35, 25});
    // The drag moved the rectangle by 5,5 from 10,10,60,40 to 15,15,65,45. Shift with an arrow key
    // moves it by 10, to 25,15,75,45, which is why the grip is taken at 75,45 next.
    QTest::keyClick(canvas, Qt::Key_Right, Qt::ShiftModifier);
    // Resize it by its bottom-right grip.
    drag({75, 45}, {85, 55});

    trigger("actionCopyMap");
    // The first area ends at 85,55 after the resize. The polygon was never given a link and so is
    // written with NOHREF.
    EXPECT_EQ(QApplication::clipboard()->text(),
              "<IMG SRC=\"nav.png\" ALT=\"Site &quot;map&quot;\" USEMAP=\"#nav\" WIDTH=200 HEIGHT=100 BORDER=0>\n"
              "<MAP NAME=\"nav\">\n"
              "<AREA SHAPE=\"RECT\" COORDS=\"25,15,85,55\" HREF=\"home.htm\" ALT=\"Home\">\n"
              "<AREA SHAPE=\"CIRCLE\" COORDS=\"100,50,10\" HREF=\"about.htm\" ALT=\"\">\n"
              "<AREA SHAPE=\"POLY\" COORDS=\"150,10,190,10,170,40\" NOHREF ALT=\"\">\n"
              "</MAP>\n");
}

TEST_F(MapmarkWindowTest, KeyboardAddsAndDeletesAreas)
{
    // The arrow keys are meant for the canvas, so it takes the focus before an area is added.
    canvas->setFocus();
    trigger("actionAddArea");
    ASSERT_EQ(w.document().areas().size(), 1);
    // Held as a copy, so the key presses below cannot change what they are compared with.
    const MapArea before = w.document().areas()[0];
    QTest::keyClick(canvas, Qt::Key_Left);
    QTest::keyClick(canvas, Qt::Key_Down, Qt::ControlModifier);
    const MapArea after = w.document().areas()[0];
    // A plain arrow shifts both corners by one pixel; with Ctrl only the second corner moves. Left
    // then Ctrl+Down thus gives -1,0 for the first corner and -1,1 for the second.
    EXPECT_EQ(after.points[0], before.points[0] + QPoint(-1, 0));
    EXPECT_EQ(after.points[1], before.points[1] + QPoint(-1, 1));
    trigger("actionDeleteArea");
    EXPECT_TRUE(w.document().areas().isEmpty());
}

TEST_F(MapmarkWindowTest, SaveAsksBeforeReplacingAndPastedMapReadsBack)
{
    trigger("actionAddArea");
    const QString out = dir.filePath("nav.txt");
    {
        // The inner block closes the file, so its text is on disk before the window tries to save
        // over it.
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    // Refusing must both make saveMap return false and leave the old content untouched.
    answerNextMessageBox(QMessageBox::No);
    EXPECT_FALSE(w.saveMap(out));
    {
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "keep me");
    }
    answerNextMessageBox(QMessageBox::Yes);
    ASSERT_TRUE(w.saveMap(out));
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("<IMG SRC=\"nav.png\" ALT=\"\" USEMAP=\"#nav\""));

    QApplication::clipboard()->setText("<map name=\"menu\"><area shape=\"circle\" coords=\"20,20,5\" "
                                       "href=\"x.htm\" alt=\"X\"><area coords=\"1,1,9,9\"></map>");
    QString asked;
    // The second argument receives the text of the box, so the test can check which question was
    // asked as well as answer it.
    answerNextMessageBox(QMessageBox::Yes, &asked);
    trigger("actionPasteMap");
    EXPECT_TRUE(asked.contains("Replace the 1 areas")) << asked.toStdString();
    ASSERT_EQ(w.document().areas().size(), 2);
    EXPECT_EQ(w.document().name(), "menu");
    EXPECT_EQ(w.findChild<QLineEdit*>("mapNameEdit")->text(), "menu");
    // Pasting selects the first area, so the link field shows the circle's link.
    EXPECT_EQ(w.findChild<QLineEdit*>("hrefEdit")->text(), "x.htm");
    EXPECT_TRUE(w.document().modified()); // a pasted map is saved nowhere yet

    QString error;
    // The document holds two unsaved areas by now, yet the box that comes up is the error: text
    // without a map is turned down and the areas are not offered for replacement.
    answerNextMessageBox(QMessageBox::Ok, &error);
    EXPECT_FALSE(w.readMapText("just text"));
    EXPECT_TRUE(error.contains("no <MAP>"));
}

TEST_F(MapmarkWindowTest, ReadingAPageOpensItsPictureAndOpeningAnotherAsksFirst)
{
    MapmarkWindow fresh;
    fresh.show();
    const QString page = "<IMG SRC=\"nav.png\" ALT=\"Menu\" USEMAP=\"#m\"><MAP NAME=\"m\">"
                         "<AREA SHAPE=\"RECT\" COORDS=\"1,2,30,40\" HREF=\"a.htm\">"
                         "<AREA SHAPE=\"default\" HREF=\"rest.htm\"></MAP>";
    // The page names its picture without a folder; the second argument is the folder in which that
    // name is looked up.
    ASSERT_TRUE(fresh.readMapText(page, dir.path()));
    EXPECT_EQ(fresh.document().imagePath(), QFileInfo(picture).absoluteFilePath());
    ASSERT_EQ(fresh.document().areas().size(), 2);
    EXPECT_EQ(fresh.document().areas()[0].points, (QList<QPoint>{{1, 2}, {30, 40}}));
    EXPECT_EQ(fresh.document().areas()[1].shape, AreaShape::Default);
    EXPECT_EQ(fresh.findChild<QLineEdit*>("imageAltEdit")->text(), "Menu");
    // What was read is what the file holds: nothing unsaved, no question on opening another.
    EXPECT_FALSE(fresh.document().modified());
    EXPECT_FALSE(fresh.windowTitle().contains('*'));
    // No answer is set up here, so the test relies on a document without changes being replaced
    // without a question.
    EXPECT_TRUE(fresh.openImage(picture));
    ASSERT_TRUE(fresh.readMapText(page, dir.path()));
    fresh.canvas()->setFocus();
    QTest::keyClick(fresh.canvas(), Qt::Key_Right); // moves the first area
    EXPECT_TRUE(fresh.windowTitle().contains('*'));

    QString asked;
    // After the key press the document has changes, so opening asks first; No has to keep both
    // areas.
    answerNextMessageBox(QMessageBox::No, &asked);
    EXPECT_FALSE(fresh.openImage(picture));
    EXPECT_TRUE(asked.contains("not saved"));
    EXPECT_EQ(fresh.document().areas().size(), 2);
    // Marking the document as saved is enough to let the next picture open unasked, and opening it
    // empties the area list.
    fresh.document().setSaved();
    EXPECT_TRUE(fresh.openImage(picture));
    EXPECT_TRUE(fresh.document().areas().isEmpty());
}

TEST(MapmarkWindow, UnreadablePictureIsRefusedWithItsName)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("fake.png"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The PNG signature is there but no picture data follows it, so the content looks like a PNG
    // and still cannot be decoded.
    f.write("\x89PNG\r\n\x1a\n truncated");
    // Closing writes out the buffered bytes before the window reads the file.
    f.close();
    MapmarkWindow w;
    QString error;
    answerNextMessageBox(QMessageBox::Ok, &error);
    EXPECT_FALSE(w.openImage(f.fileName()));
    EXPECT_TRUE(error.contains("fake.png")) << error.toStdString();
    EXPECT_FALSE(w.document().hasImage());
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "snapgrabwindow.h"
#include "modalanswer.h"
#include "qstringprint.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A known "screen": four coloured quarters.
QImage fakeScreen()
{
    QImage img(400, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    // The quarters meet at (200, 150), so the corner colours of a cut-out tell where it was taken.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            img.setPixel(x, y, x < 200 ? (y < 150 ? qRgb(255, 0, 0) : qRgb(0, 255, 0))
                                       : (y < 150 ? qRgb(0, 0, 255) : qRgb(255, 255, 0)));
    return img;
}

// Gives each test a shown window whose screen and window list are fixed, so the results do not
// depend on the desktop the tests run on.
class SnapgrabWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both sources are replaced before a test can start a capture. The second rectangle lies
        // over the first, as the list runs bottom to top.
        w.setScreenGrabber(fakeScreen);
        w.setWindowLister([] { return QList<QRect>{QRect(0, 0, 400, 300), QRect(200, 150, 100, 60)}; });
        w.show();
    }
    // The overlay's own pixels match the shot's when it is as large as the shot.
    CaptureOverlay* waitForOverlay()
    {
        // The overlay appears only once the event loop has run, so its pointer may be null at
        // first. Null is returned on a timeout because ASSERT macros cannot be used in a function
        // that returns a value; the caller must check it.
        if (!QTest::qWaitFor([&] { return w.overlay() && w.overlay()->isVisible(); }, 5000))
            return nullptr;
        w.overlay()->setFixedSize(400, 300);
        return w.overlay();
    }
    SnapgrabWindow w;
};

TEST_F(SnapgrabWindowTest, WholeScreenHidesTheWindowAndSavesAsPngAskingBeforeReplacing)
{
    QSignalSpy spy(&w, &SnapgrabWindow::captured);
    w.findChild<QAction*>("actionCaptureScreen")->trigger();
    // No events have run since the trigger, so this shows that the window is hidden at once,
    // before the screen is grabbed.
    EXPECT_FALSE(w.isVisible());
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.capture().size(), QSize(400, 300));

    QTemporaryDir dir;
    const QString path = dir.filePath("shot.png");
    ASSERT_TRUE(w.saveTo(path));
    // PNG loses nothing, so every pixel can be compared. The loaded image may have another pixel
    // format, which would make equal pictures compare as different, hence the conversion.
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), fakeScreen());
    // Set up before the call, because the message box blocks inside saveTo(). Answering No makes
    // saveTo() return false.
    answerNextMessageBox(QMessageBox::No);
    EXPECT_FALSE(w.saveTo(path));
    // The four colours fit in a GIF palette, so this copy is exact too; JPEG is lossy, so there
    // only the size is checked.
    ASSERT_TRUE(w.saveTo(dir.filePath("shot.gif")));
    EXPECT_EQ(QImage(dir.filePath("shot.gif")).convertToFormat(QImage::Format_RGB32), fakeScreen());
    ASSERT_TRUE(w.saveTo(dir.filePath("shot.jpg")));
    EXPECT_EQ(QImage(dir.filePath("shot.jpg")).size(), QSize(400, 300));

    w.findChild<QAction*>("actionCopy")->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(400, 300));
}

TEST_F(SnapgrabWindowTest, DraggedRegionAndClickedWindow)
{
    QSignalSpy spy(&w, &SnapgrabWindow::captured);
    w.startCapture(SnapgrabWindow::Kind::Region);
    CaptureOverlay* o = waitForOverlay();
    ASSERT_NE(o, nullptr);
    QTest::mousePress(o, Qt::LeftButton, {}, QPoint(190, 140));
    QTest::mouseMove(o, QPoint(200, 150));
    QTest::mouseRelease(o, Qt::LeftButton, {}, QPoint(210, 160)); // 20 x 20, not one more
    // Waits on the count and not on spy.wait(), which would miss a signal sent before the wait
    // began.
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() == 1; }, 5000));
    ASSERT_EQ(w.capture().size(), QSize(20, 20));
    // The region runs from (190, 140) to (210, 160) across the centre, so its first pixel is from
    // the red quarter and its last from the yellow one.
    EXPECT_EQ(w.capture().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(w.capture().pixel(19, 19), qRgb(255, 255, 0));

    w.startCapture(SnapgrabWindow::Kind::Window);
    o = waitForOverlay();
    ASSERT_NE(o, nullptr);
    // This point lies in both listed windows; the upper one is taken, which gives 100 x 60 pixels
    // starting at (200, 150), in the yellow quarter.
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(250, 170));
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() == 2; }, 5000));
    EXPECT_EQ(w.capture().size(), QSize(100, 60));
    EXPECT_EQ(w.capture().pixel(0, 0), qRgb(255, 255, 0));

    // Esc gives up and keeps the last capture.
    w.startCapture(SnapgrabWindow::Kind::Region);
    o = waitForOverlay();
    ASSERT_NE(o, nullptr);
    QTest::keyClick(o, Qt::Key_Escape);
    // The overlay may be deleted or just hidden by now; either counts as gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isVisible() && (!w.overlay() || !w.overlay()->isVisible()); }, 5000));
    EXPECT_EQ(w.capture().size(), QSize(100, 60));
}

TEST_F(SnapgrabWindowTest, CommandLineCaptureWritesTheFileWithoutShowingTheWindow)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("key.png");
    {
        // The inner block closes the file, so the old content is written out before the capture
        // replaces it.
        QFile old(out);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older capture");
    }
    // A window of its own, as the fixture's is already shown. Nothing here calls show() on it, so
    // a visible window could only come from the capture.
    SnapgrabWindow unseen;
    unseen.setScreenGrabber(fakeScreen);
    QSignalSpy done(&unseen, &SnapgrabWindow::captured);
    QSignalSpy gaveUp(&unseen, &SnapgrabWindow::gaveUp);
    unseen.startUnseenCapture(SnapgrabWindow::Kind::Screen);
    ASSERT_TRUE(done.wait(5000));
    EXPECT_FALSE(unseen.isVisible());
    ASSERT_TRUE(unseen.writeCapture(out)); // replaced without a question
    EXPECT_EQ(QImage(out).convertToFormat(QImage::Format_RGB32), fakeScreen());

    unseen.startUnseenCapture(SnapgrabWindow::Kind::Region);
    // Giving up must also leave the window hidden, unlike in the test above, where Esc brings it
    // back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return unseen.overlay() && unseen.overlay()->isVisible(); }, 5000));
    QTest::keyClick(unseen.overlay(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gaveUp.count() == 1; }, 5000));
    EXPECT_FALSE(unseen.isVisible());
}

// Stands outside the fixture so that the window keeps its own screen grabber.
TEST(SnapgrabWindow, RealScreenGrabOnThisPlatform)
{
    SnapgrabWindow w;
    w.show();
    QSignalSpy spy(&w, &SnapgrabWindow::captured);
    QString error;
    // Set up before the capture starts, so that a message box raised by a failed grab is answered
    // and its text reaches error instead of blocking the test.
    answerNextMessageBox(QMessageBox::Ok, &error, 3000);
    w.startCapture(SnapgrabWindow::Kind::Screen);
    // Either a picture of the screen's size or a clear message, never a silent nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() > 0 || !error.isEmpty(); }, 5000));
    if (spy.count())
        EXPECT_FALSE(w.capture().isNull());
    else
        EXPECT_TRUE(error.contains("could not be captured"));
}

} // namespace

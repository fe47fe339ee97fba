// SPDX-License-Identifier: GPL-3.0-or-later
#include "imageview.h"
#include "modalanswer.h"
#include "qstringprint.h"
#include "picscopewindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives a shown picture window with key clicks and reads back its labels, zoom and frames. SetUp
// gives each test its own folder with a small PNG, a large JPEG, a broken GIF and an SVG, so a
// walk meets good, oversized and unreadable pictures in name order. Tests add files of their own
// where they need a cut or animated one. The labels are found by object name, so renaming them in
// the window breaks these tests.
class PicscopeWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QImage small(40, 30, QImage::Format_RGB32);
        small.fill(Qt::red);
        ASSERT_TRUE(small.save(dir.filePath("a.png")));
        QImage big(3000, 1500, QImage::Format_RGB32);
        big.fill(Qt::blue);
        ASSERT_TRUE(big.save(dir.filePath("b.jpg"), "JPEG"));
        QFile bad(dir.filePath("c.gif"));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        // The signature is right but no picture data follows, so the file is listed by its ending
        // and then fails to decode.
        bad.write("GIF89a broken");
        bad.close();
        QFile svg(dir.filePath("d.svg"));
        ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
        svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48"><rect width="64" height="48" fill="green"/></svg>)");
        svg.close();
        w.show();
        w.activateWindow();
        // Key clicks trigger shortcuts only in an active window, so the tests must not start
        // before this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    QString info() const { return w.findChild<QLabel*>("infoLabel")->text(); }

    QTemporaryDir dir;
    PicscopeWindow w;
};

TEST_F(PicscopeWindowTest, BrowsesTheFolderByKeysWithSizesAndReasons)
{
    ASSERT_TRUE(w.openFolder(dir.path()));
    // The total is left out of the check: it is 4 where SVG can be read and 3 where it cannot.
    EXPECT_TRUE(info().contains("a.png   1 of")) << info().toStdString();
    EXPECT_TRUE(info().contains("40 x 30 pixels"));
    EXPECT_TRUE(info().contains(QString::number(QFileInfo(dir.filePath("a.png")).size()) + " bytes"));

    QTest::keyClick(&w, Qt::Key_Right);
    EXPECT_TRUE(info().contains("b.jpg")) << info().toStdString();
    EXPECT_EQ(w.view()->image().size(), QSize(3000, 1500));

    QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier); // fit
    // Fitting 3000 x 1500 gives less than 0.5 as long as the view is narrower than 1500 or lower
    // than 750 pixels.
    EXPECT_LT(w.view()->zoom(), 0.5);
    QTest::keyClick(&w, Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(w.view()->zoom(), 1.0);

    // Space walks on as Right does. The broken c.gif must not stop the walk; its reason takes the
    // place of the picture.
    QTest::keyClick(&w, Qt::Key_Space);
    auto* message = w.findChild<QLabel*>("messageLabel");
    EXPECT_TRUE(message->isVisible());
    EXPECT_TRUE(message->text().contains("c.gif")) << message->text().toStdString();

    QTest::keyClick(&w, Qt::Key_End);
    // Without SVG support End lands on c.gif, so these checks are left out.
    if (viewableSuffixes().contains("svg")) {
        EXPECT_TRUE(info().contains("d.svg   4 of 4")) << info().toStdString();
        EXPECT_TRUE(info().contains("64 x 48 pixels"));
    }
    QTest::keyClick(&w, Qt::Key_Right); // round to the first
    EXPECT_TRUE(info().contains("a.png   1 of")) << info().toStdString();
    // Left from the first picture goes round to the last, which gives Home a real way back.
    QTest::keyClick(&w, Qt::Key_Left);
    QTest::keyClick(&w, Qt::Key_Home);
    EXPECT_TRUE(info().contains("a.png")) << info().toStdString();

    QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // The tag carries the bare file name, not the path in the temporary folder.
    EXPECT_EQ(QApplication::clipboard()->text(), "<IMG SRC=\"a.png\" WIDTH=40 HEIGHT=30>");
}

TEST_F(PicscopeWindowTest, OpeningAnUnreadableFileOrEmptyFolderSaysWhy)
{
    QString error;
    // Arranged before the call, because openFile returns only once its message box has been
    // answered.
    answerNextMessageBox(QMessageBox::Ok, &error);
    EXPECT_FALSE(w.openFile(dir.filePath("c.gif")));
    EXPECT_TRUE(error.contains("c.gif")) << error.toStdString();
    // Its folder is open all the same: the reason in place, the other pictures a key away.
    EXPECT_EQ(w.browser().count(), viewableSuffixes().contains("svg") ? 4 : 3);
    EXPECT_TRUE(w.findChild<QLabel*>("messageLabel")->text().contains("c.gif"));
    // The message box took the activation away, and the Home key needs it back.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_Home);
    EXPECT_TRUE(info().contains("a.png   1 of")) << info().toStdString();

    QTemporaryDir empty;
    answerNextMessageBox(QMessageBox::Ok, &error);
    EXPECT_FALSE(w.openFolder(empty.path()));
    EXPECT_TRUE(error.contains("no picture")) << error.toStdString();

    ASSERT_TRUE(w.openFile(dir.filePath("b.jpg")));
    EXPECT_TRUE(info().contains("b.jpg   2 of")) << info().toStdString();
}

TEST_F(PicscopeWindowTest, AJpegCutShortSaysSo)
{
    QFile whole(dir.filePath("b.jpg"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    QFile cut(dir.filePath("cut.jpg"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // Two thirds of the bytes keep the header, and with it the size, but lose the end of the
    // picture data.
    cut.write(bytes.left(bytes.size() * 2 / 3));
    cut.close();
    // A cut JPEG counts as opened, so the result is true and the info line carries the warning.
    ASSERT_TRUE(w.openFile(cut.fileName()));
    EXPECT_TRUE(info().contains("the grey part is missing")) << info().toStdString();
    // A whole picture opened next shows that the warning does not stay behind.
    ASSERT_TRUE(w.openFile(whole.fileName()));
    EXPECT_FALSE(info().contains("missing")) << info().toStdString();
}

TEST_F(PicscopeWindowTest, AnimatedGifPlaysAsOftenAsItSays)
{
    QImage a(8, 8, QImage::Format_RGB32), b(8, 8, QImage::Format_RGB32);
    a.fill(Qt::red);
    b.fill(Qt::blue);
    // saveImageFile answers with an error text, so an empty string means the file was written.
    ASSERT_EQ(saveImageFile({{a, 20}, {b, 20}}, dir.filePath("anim.gif"), GifOptions{false, -1}), QString());
    ASSERT_TRUE(w.openFile(dir.filePath("anim.gif")));
    EXPECT_EQ(w.current().frames.size(), 2);
    EXPECT_TRUE(info().contains("2 frames")) << info().toStdString();
    // The frame timer needs the event loop, which does not run between openFile returning and this
    // check, so frame 0 is still up.
    EXPECT_EQ(w.view()->image().pixel(0, 0), qRgb(255, 0, 0));
    // Played once (the file has no loop extension): it moves to the second frame and stops.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.shownFrame() == 1; }, 5000));
    EXPECT_EQ(w.view()->image().pixel(0, 0), qRgb(0, 0, 255));
    // ... and stays there, as a browser does.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.animating(); }, 5000));
    EXPECT_EQ(w.shownFrame(), 1);
}

} // namespace

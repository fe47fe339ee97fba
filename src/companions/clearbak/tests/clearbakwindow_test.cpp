// SPDX-License-Identifier: GPL-3.0-or-later
#include "clearbakwindow.h"
#include "imageview.h"
#include "modalanswer.h"
#include "qstringprint.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Tests the window from outside, by mouse, shortcuts and named actions, on pictures written to a
// temporary directory. The message boxes are modal, so answerNextMessageBox is called before the
// step that opens one; it sets the button and can hand back the text shown. badge supplies a 30x20
// magenta picture with a yellow block at x 5 to 24 and y 5 to 14.
QImage badge()
{
    QImage img(30, 20, QImage::Format_RGB32);
    img.fill(qRgb(255, 0, 255));
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 25; ++x)
            img.setPixel(x, y, qRgb(255, 255, 0));
    return img;
}

// Gives an empty array when the file cannot be opened.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ClearbakWindow, ClickColourMakeTransparentAndSaveAskingBeforeReplacing)
{
    QTemporaryDir dir;
    const QString src = dir.filePath("badge.png"), out = dir.filePath("badge.gif");
    ASSERT_TRUE(badge().save(src));
    ClearbakWindow w;
    w.show();
    ASSERT_TRUE(w.openFile(src));

    auto* view = w.findChild<ImageView*>("pictureView");
    ASSERT_NE(view, nullptr);
    // A zoom other than 1 makes the click test the conversion from widget to picture pixels as
    // well.
    view->setZoom(2.0);
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(3, 3)); // picture pixel (1, 1)
    EXPECT_EQ(w.findChild<QLabel*>("chosenLabel")->text(), "Chosen colour: #FF00FF");
    w.findChild<QAction*>("actionMakeTransparent")->trigger();
    EXPECT_EQ(qAlpha(view->image().pixel(0, 0)), 0);
    // (10, 10) lies in the yellow block, which must stay solid.
    EXPECT_EQ(qAlpha(view->image().pixel(10, 10)), 255);
    EXPECT_TRUE(w.windowTitle().contains("*"));

    // The copy holds PNG bytes under a .gif name, so a save that went through would change the
    // contents compared below.
    QFile::copy(src, out); // something already there
    const QByteArray before = contents(out);
    QString asked;
    // One answer is enough: two colours with fully clear pixels lose nothing as a GIF, so the
    // overwrite question is the first box to appear.
    answerNextMessageBox(QMessageBox::No, &asked);
    EXPECT_FALSE(w.saveTo(out));
    EXPECT_TRUE(asked.contains("already exists"));
    EXPECT_EQ(contents(out), before);

    answerNextMessageBox(QMessageBox::Yes);
    ASSERT_TRUE(w.saveTo(out));
    const QImage saved = QImage(out).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(saved.pixel(0, 0)), 0);
    EXPECT_EQ(saved.pixel(10, 10), qRgb(255, 255, 0));
    // A successful save clears the changed flag and with it the star in the title.
    EXPECT_FALSE(w.windowTitle().contains("*"));
}

TEST(ClearbakWindow, KeyboardPathAndUnreadableFile)
{
    QTemporaryDir dir;
    const QString src = dir.filePath("badge.png");
    ASSERT_TRUE(badge().save(src));
    QFile bad(dir.filePath("broken.gif"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The signature is a GIF's but no picture follows, so the open must fail with a message naming
    // the file.
    bad.write("GIF89a not really");
    bad.close();

    ClearbakWindow w;
    w.show();
    QString message;
    answerNextMessageBox(QMessageBox::Ok, &message);
    EXPECT_FALSE(w.openFile(bad.fileName()));
    EXPECT_TRUE(message.contains("broken.gif")) << message.toStdString();
    EXPECT_FALSE(w.picture().isLoaded());
    EXPECT_FALSE(w.findChild<QAction*>("actionSaveAs")->isEnabled());

    ASSERT_TRUE(w.openFile(src));
    w.activateWindow();
    // Shortcuts reach the actions only in an active window, so the key presses wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier); // top-left pixel's colour
    EXPECT_EQ(w.findChild<QLabel*>("chosenLabel")->text(), "Chosen colour: #FF00FF");
    QTest::keyClick(&w, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(qAlpha(w.picture().shown().pixel(0, 0)), 0);
    QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(qAlpha(w.picture().shown().pixel(0, 0)), 255);
}

TEST(ClearbakWindow, AsksBeforeAGifMergesColours)
{
    QTemporaryDir dir;
    QImage photo(32, 32, QImage::Format_RGB32);
    // Red follows x and green follows y in steps of 8, so the 32 x 32 = 1024 pixels all differ in
    // colour, far over 256.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            photo.setPixel(x, y, qRgb(x * 8, y * 8, 100));
    const QString src = dir.filePath("photo.png"), out = dir.filePath("photo.gif");
    ASSERT_TRUE(photo.save(src));
    ClearbakWindow w;
    w.show();
    ASSERT_TRUE(w.openFile(src));
    QString asked;
    answerNextMessageBox(QMessageBox::No, &asked);
    EXPECT_FALSE(w.saveTo(out));
    EXPECT_TRUE(asked.contains("more than 256 colours, so similar colours are merged")) << asked.toStdString();
    // Refusing at the detail question must leave nothing on disk.
    EXPECT_FALSE(QFile::exists(out));
    // The file still does not exist, so no overwrite question follows and a single answer
    // suffices.
    answerNextMessageBox(QMessageBox::Yes);
    EXPECT_TRUE(w.saveTo(out));
    EXPECT_TRUE(QFile::exists(out));
    EXPECT_TRUE(w.saveTo(dir.filePath("photo2.png"))); // no question for PNG
}

} // namespace

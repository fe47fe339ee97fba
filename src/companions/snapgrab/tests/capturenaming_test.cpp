// SPDX-License-Identifier: GPL-3.0-or-later
#include "capturenaming.h"

#include <QFile>
#include <QTemporaryDir>
#include "qstringprint.h"

#include <gtest/gtest.h>

namespace {

// Date and time are zero-padded from year down to second, 8:03:09 becoming 080309, so sorting the
// names as text sorts them by time.
TEST(CaptureNaming, NamesSortByTimeAndNeverTakeAnExistingFile)
{
    const QDateTime when(QDate(2026, 12, 22), QTime(8, 3, 9));
    EXPECT_EQ(captureFileName(when, "png"), "capture-2026-12-22-080309.png");
    QTemporaryDir dir;
    EXPECT_EQ(nextCapturePath(dir.path(), when, "png"), dir.filePath("capture-2026-12-22-080309.png"));
    // With the plain name and "-2" both taken, the next free name ends in "-3". The gif name is
    // still free, because the extension is part of what is compared.
    for (const char* taken : {"capture-2026-12-22-080309.png", "capture-2026-12-22-080309-2.png"}) {
        QFile f(dir.filePath(taken));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(nextCapturePath(dir.path(), when, "png"), dir.filePath("capture-2026-12-22-080309-3.png"));
    EXPECT_EQ(nextCapturePath(dir.path(), when, "gif"), dir.filePath("capture-2026-12-22-080309.gif"));
}

TEST(CaptureRegion, DraggedRectangleAndPickedWindow)
{
    const QRect screen(0, 0, 800, 600);
    // The width is the distance between the corners, 110 - 10 = 100, and the direction of the drag
    // makes no difference.
    EXPECT_EQ(dragRect({10, 20}, {110, 70}, screen), QRect(10, 20, 100, 50));
    EXPECT_EQ(dragRect({110, 70}, {10, 20}, screen), QRect(10, 20, 100, 50));
    // Clipped to the screen: x from -50..900 to 0..800 and y from 500..700 to 500..600, which
    // leaves 800 x 100.
    EXPECT_EQ(dragRect({-50, 500}, {900, 700}, screen), QRect(0, 500, 800, 100));
    EXPECT_EQ(dragRect({0, 0}, {800, 600}, screen), screen);
    EXPECT_TRUE(dragRect({900, 700}, {1000, 800}, screen).isEmpty());
    EXPECT_TRUE(dragRect({5, 5}, {5, 5}, screen).isEmpty());

    const QList<QRect> windows = {QRect(0, 0, 800, 600), QRect(100, 100, 300, 200), QRect(300, 250, 200, 200)};
    // The list runs bottom to top. This point lies in all three rectangles, and the last index is
    // the answer.
    EXPECT_EQ(windowAt(windows, {350, 280}), 2); // the one on top wins
    EXPECT_EQ(windowAt(windows, {150, 150}), 1);
    EXPECT_EQ(windowAt(windows, {10, 10}), 0);
    EXPECT_EQ(windowAt(windows, {900, 10}), -1);

    EXPECT_EQ(boundedDelay(-3), 0);
    EXPECT_EQ(boundedDelay(5), 5);
    EXPECT_EQ(boundedDelay(1000), 60);
}

} // namespace

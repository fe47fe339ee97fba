// SPDX-License-Identifier: GPL-3.0-or-later
#include "programstarter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs the platform program starter on small shell scripts written to a temporary folder. One test
// lets the script fail and expects its exit status and first error line through the callback; the
// other lets it succeed and reads back the arguments it received. The callback arrives after
// startWatched has returned, so the tests wait in the event loop.
QString script(QTemporaryDir& dir, const QByteArray& body)
{
    const QString path = dir.filePath("browser");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write("#!/bin/sh\n" + body + "\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

TEST(PlatformProgramStarter, ProgramThatFailsAtOnceIsReportedWithItsFirstLine)
{
    QTemporaryDir dir;
    PlatformProgramStarter starter;
    // No exit status is -1, so this value means that the callback has not run yet.
    int status = -1;
    QString line;
    const auto result = starter.startWatched(
        script(dir, "echo 'Running as root without --no-sandbox is not supported.' >&2; echo more; exit 3"), {"x"},
        [&](int s, const QString& l) {
            status = s;
            line = l;
        });
    ASSERT_TRUE(result.started);
    EXPECT_GT(result.processId, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return status != -1; }, 5000));
    EXPECT_EQ(status, 3);
    EXPECT_EQ(line, "Running as root without --no-sandbox is not supported.");
}

TEST(PlatformProgramStarter, ArgumentsGoAsTheyAreAndSuccessIsNotReported)
{
    QTemporaryDir dir;
    PlatformProgramStarter starter;
    bool reported = false;
    const QString out = dir.filePath("args");
    // No shell between: ";" and "$(...)" reach the program as plain characters.
    const auto result = starter.startWatched(script(dir, "printf '%s|' \"$@\" > '" + out.toUtf8() + "'"),
                                             {"a b", "; rm -rf x", "$(id)"}, [&](int, const QString&) { reported = true; });
    ASSERT_TRUE(result.started);
    // The script's output file is the sign that it ran, since success brings no callback to wait
    // for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile(out).size() > 0; }, 5000));
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // printf repeats its format for each argument, so three bars mean three arguments and "a b"
    // was not split.
    EXPECT_EQ(f.readAll(), "a b|; rm -rf x|$(id)|");
    EXPECT_FALSE(reported);
    EXPECT_FALSE(starter.startWatched(dir.filePath("missing"), {}, {}).started);
}

} // namespace

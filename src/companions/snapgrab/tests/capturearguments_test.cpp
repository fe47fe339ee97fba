// SPDX-License-Identifier: GPL-3.0-or-later
#include "capturearguments.h"

#include "qstringprint.h"

#include <gtest/gtest.h>

namespace {

using Kind = CaptureRequest::Kind;

// Each row must be accepted as a command line: the loop wants an empty error and no help request
// from all of them, so a faulty line belongs in the next test instead.
TEST(CaptureArguments, WhatAKeyBindingAsksFor)
{
    // The rows cover a value given as "--delay 3" and as "--delay=5", the kind before or after the
    // delay, and the same kind given twice, which is no error.
    const struct {
        QStringList args;
        Kind kind;
        int delay;
        const char* output;
    } cases[] = {
        {{}, Kind::None, 0, ""},
        {{"--region"}, Kind::Region, 0, ""},
        {{"--window", "--delay", "3"}, Kind::Window, 3, ""},
        {{"--delay=5", "--screen"}, Kind::Screen, 5, ""},
        {{"--output", "/tmp/a b.png"}, Kind::Screen, 0, "/tmp/a b.png"}, // the whole screen by default
        {{"--region", "--output=shot.JPG"}, Kind::Region, 0, "shot.JPG"},
        {{"--region", "--region"}, Kind::Region, 0, ""},
    };
    for (const auto& c : cases) {
        // The program name goes first, as in the argument list main() passes on.
        const CaptureRequest r = parseCaptureArguments(QStringList{"snapgrab"} + c.args);
        // Names the row in a failure, since all rows share the same checks.
        SCOPED_TRACE(c.args.join(' ').toStdString());
        EXPECT_EQ(r.error, QString());
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.delay, c.delay);
        EXPECT_EQ(r.output, QString::fromUtf8(c.output));
        EXPECT_FALSE(r.help);
    }
    EXPECT_TRUE(parseCaptureArguments({"snapgrab", "--help"}).help);
    EXPECT_TRUE(captureUsage().contains("--output FILE"));
}

// Only a fragment of each message is compared, so the words around it may change. The delays 61
// and -1 sit just outside the range 0 to 60.
TEST(CaptureArguments, WrongCommandLinesSayWhy)
{
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"--delay"}, "--delay needs a value"},
        {{"--delay", "soon"}, "from 0 to 60, not \"soon\""},
        {{"--delay", "61"}, "from 0 to 60"},
        {{"--delay=-1"}, "from 0 to 60"},
        {{"--output"}, "--output needs a value"},
        {{"--output", "shot.bmp"}, "ending in .png, .jpg or .gif"},
        {{"--output="}, "ending in .png"},
        {{"--region", "--window"}, "choose one of"},
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"picture.png"}, "unknown option \"picture.png\""},
    };
    for (const auto& c : cases) {
        const CaptureRequest r = parseCaptureArguments(QStringList{"snapgrab"} + c.args);
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.says))) << c.args.join(' ').toStdString() << ": "
                                                                 << r.error.toStdString();
    }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for, so a capture can be bound to a key:
//   snapgrab [--screen | --window | --region] [--delay N] [--output FILE]
struct CaptureRequest {
    enum class Kind { None, Screen, Window, Region };
    Kind kind = Kind::None; // None: just open the window
    int delay = 0;          // seconds, 0 to 60
    QString output;         // write the capture here and quit (a whole-screen capture by default)
    bool help = false;
    QString error;          // not empty: the command line is wrong, and why
};

CaptureRequest parseCaptureArguments(const QStringList& arguments); // arguments[0] is the program
// The --help text.
QString captureUsage();

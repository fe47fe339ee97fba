// SPDX-License-Identifier: GPL-3.0-or-later
#include "capturearguments.h"

#include <QFileInfo>

// Turns the command line into a CaptureRequest and supplies the help text. Parsing goes from left
// to right and stops at the first mistake, returning the request with error set and whatever was
// read before it. Nothing is printed or captured here; the caller acts on the request. The limits
// and file endings in the text are written out by hand, so a change to the parser's checks has to
// be made here too.
QString captureUsage()
{
    return QStringLiteral(
        "Usage: snapgrab [--screen | --window | --region] [--delay N] [--output FILE]\n"
        "Without options the Screen Capture window opens.\n"
        "  --screen       capture the whole screen at once\n"
        "  --window       capture the window clicked next\n"
        "  --region       capture the rectangle dragged out next (Esc gives up)\n"
        "  --delay N      wait N seconds (0 to 60) first\n"
        "  --output FILE  write the capture to FILE (.png, .jpg or .gif; an existing file is\n"
        "                 replaced) and quit; the whole screen unless --window or --region\n"
        "  --help         show this text\n"
        "Exit status: 0 when the capture was written, 1 when it was given up or failed, 2 for a\n"
        "wrong command line.\n");
}

// Starts at 1 to skip the program name. --help sets a flag and parsing goes on, so help and error
// can both be set. When --delay or --output is repeated the last one counts.
CaptureRequest parseCaptureArguments(const QStringList& arguments)
{
    CaptureRequest r;
    const auto fail = [&r](const QString& why) {
        r.error = why;
        return r;
    };
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString arg = arguments[i];
        QString value;
        bool hasValue = false;
        // Splits --delay=5 into --delay and 5. The first = decides, so --output=a=b.png keeps
        // a=b.png as its value. hasValue tells an empty value from none: --delay= fails as a
        // number and does not swallow the next argument.
        if (const qsizetype eq = arg.indexOf(QLatin1Char('=')); arg.startsWith(QLatin1String("--")) && eq > 0) {
            value = arg.mid(eq + 1);
            arg = arg.left(eq);
            hasValue = true;
        }
        // Moves i past the value it takes, whatever that looks like: --output --screen makes
        // --screen the file name, which the ending check then refuses.
        const auto take = [&](const char* option) -> bool {
            if (hasValue)
                return true;
            if (i + 1 >= arguments.size()) {
                r.error = QStringLiteral("%1 needs a value").arg(QLatin1String(option));
                return false;
            }
            value = arguments[++i];
            return true;
        };
        CaptureRequest::Kind kind = CaptureRequest::Kind::None;
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            r.help = true;
        } else if (arg == QLatin1String("--screen")) {
            kind = CaptureRequest::Kind::Screen;
        } else if (arg == QLatin1String("--window")) {
            kind = CaptureRequest::Kind::Window;
        } else if (arg == QLatin1String("--region")) {
            kind = CaptureRequest::Kind::Region;
        } else if (arg == QLatin1String("--delay")) {
            if (!take("--delay"))
                return r;
            bool ok = false;
            const int seconds = value.toInt(&ok);
            // Text that is no whole number, the empty string included, leaves ok false.
            if (!ok || seconds < 0 || seconds > 60)
                return fail(QStringLiteral("--delay takes a number of seconds from 0 to 60, not \"%1\"").arg(value));
            r.delay = seconds;
        } else if (arg == QLatin1String("--output")) {
            if (!take("--output"))
                return r;
            // Lower case makes SHOT.PNG pass, and what follows the last dot counts.
            const QString suffix = QFileInfo(value).suffix().toLower();
            if (value.isEmpty() || !(suffix == QLatin1String("png") || suffix == QLatin1String("jpg") ||
                                     suffix == QLatin1String("jpeg") || suffix == QLatin1String("gif")))
                return fail(QStringLiteral("--output needs a file name ending in .png, .jpg or .gif, not \"%1\"")
                                .arg(value));
            r.output = value;
        } else {
            // Quotes the argument as typed, because arg has lost its =value part by now.
            return fail(QStringLiteral("unknown option \"%1\"").arg(arguments[i]));
        }
        if (kind != CaptureRequest::Kind::None) {
            // Naming the same kind twice is accepted; two different ones are not.
            if (r.kind != CaptureRequest::Kind::None && r.kind != kind)
                return fail(QStringLiteral("choose one of --screen, --window and --region"));
            r.kind = kind;
        }
    }
    // Decided after the loop, since --window or --region may follow --output.
    if (!r.output.isEmpty() && r.kind == CaptureRequest::Kind::None)
        r.kind = CaptureRequest::Kind::Screen;
    return r;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "capturearguments.h"
#include "snapgrabwindow.h"

#include <QApplication>
#include <cstdio>

// Not the other companions' runCompanion: snapgrab reads a command line of its own first.
int main(int argc, char** argv)
{
    // The command line is checked before the display is opened, so --help and a mistake are
    // answered even where there is no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CaptureRequest request = parseCaptureArguments(arguments);
    if (request.help) {
        std::fputs(qPrintable(captureUsage()), stdout);
        return 0;
    }
    if (!request.error.isEmpty()) {
        std::fprintf(stderr, "snapgrab: %s\nTry \"snapgrab --help\".\n", qPrintable(request.error));
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("snapgrab"));
    QApplication::setApplicationDisplayName(QStringLiteral("Screen Capture"));
    SnapgrabWindow window;
    const auto kind = request.kind == CaptureRequest::Kind::Region   ? SnapgrabWindow::Kind::Region
                      : request.kind == CaptureRequest::Kind::Window ? SnapgrabWindow::Kind::Window
                                                                     : SnapgrabWindow::Kind::Screen;
    window.setDelay(request.delay);
    if (request.kind == CaptureRequest::Kind::None) {
        window.show();
    } else if (request.output.isEmpty()) {
        // Captured from the command line, then shown for saving or copying.
        window.startCapture(kind);
    } else {
        QObject::connect(&window, &SnapgrabWindow::captured, &app,
                         [&] { QCoreApplication::exit(window.writeCapture(request.output) ? 0 : 1); });
        QObject::connect(&window, &SnapgrabWindow::gaveUp, &app, [] { QCoreApplication::exit(1); });
        window.startUnseenCapture(kind);
    }
    return app.exec();
}

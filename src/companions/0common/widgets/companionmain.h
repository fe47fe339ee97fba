// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "imagefiles.h"

#include <QApplication>
#include <QStringList>

// The main of a picture companion: its application named as given, pictures as large as the
// machine can hold, its window shown, and the first command-line argument (the editor passes
// none; a picture or folder named there opens for convenience) handed to `open`.
template <class Window>
int runCompanion(int argc, char** argv, const char* name, const char* displayName,
                 void (*open)(Window& window, const QString& argument))
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(name));
    QApplication::setApplicationDisplayName(QString::fromLatin1(displayName));
    allowLargePictures();
    Window window;
    window.show();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        open(window, arguments.at(1));
    return app.exec();
}

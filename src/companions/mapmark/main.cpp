// SPDX-License-Identifier: GPL-3.0-or-later
#include "mapmarkwindow.h"

#include "imagefiles.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mapmark"));
    QApplication::setApplicationDisplayName(QStringLiteral("Imagemap Tool"));
    allowLargePictures();
    MapmarkWindow window;
    window.show();
    const QStringList args = QApplication::arguments();
    if (args.size() > 1)
        window.openImage(args.at(1));
    return app.exec();
}

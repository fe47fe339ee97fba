// SPDX-License-Identifier: GPL-3.0-or-later
#include "clearbakwindow.h"

#include "imagefiles.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("clearbak"));
    QApplication::setApplicationDisplayName(QStringLiteral("Transparent GIFs"));
    allowLargePictures();
    ClearbakWindow window;
    window.show();
    // The editor passes nothing; a picture named on the command line opens for convenience.
    const QStringList args = QApplication::arguments();
    if (args.size() > 1)
        window.openFile(args.at(1));
    return app.exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "picscopewindow.h"

#include "imagefiles.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("picscope"));
    QApplication::setApplicationDisplayName(QStringLiteral("Graphics Viewer"));
    allowLargePictures();
    PicscopeWindow window;
    window.show();
    // The editor passes nothing; a picture or folder named on the command line opens.
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) {
        if (QFileInfo(args.at(1)).isDir())
            window.openFolder(args.at(1));
        else
            window.openFile(args.at(1));
    }
    return app.exec();
}

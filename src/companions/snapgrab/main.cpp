#include "snapgrabwindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("snapgrab"));
    QApplication::setApplicationDisplayName(QStringLiteral("Screen Capture"));
    SnapgrabWindow window;
    window.show();
    return app.exec();
}

#include "app/application.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

bool displayAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return true;
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    if (!displayAvailable()) {
        std::fprintf(stderr, "tagloom: no display found (DISPLAY is not set); start it inside a desktop "
                             "session, or without one as: xvfb-run -a tagloom\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tagloom");
    QApplication::setApplicationVersion("4.0");
    QApplication::setOrganizationName("Tagloom");

    Application tagloom(QCoreApplication::applicationFilePath());
    tagloom.show();
    return app.exec();
}

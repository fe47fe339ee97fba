#include "guitestapp.h"

#include "app/masterform.h"

#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

GuiTestApp::GuiTestApp()
{
    app = std::make_unique<Application>(dir.filePath("tagloom"), dir.filePath("config/Tagloom.ini"));
    app->shell().quitHandler = [this] { quit = true; };
    app->show();
    activate();
}

void GuiTestApp::activate()
{
    app->mainWindow().activateWindow();
    (void)QTest::qWaitForWindowActive(&app->mainWindow(), 2000);
    settle();
}

Masterform* GuiTestApp::activeForm() const
{
    return qobject_cast<Masterform*>(app->mainWindow().activeChild());
}

void whenModalShows(std::function<void(QWidget*)> fn, int timeoutMs)
{
    auto* timer = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(timer, &QTimer::timeout, [timer, fn, started, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            fn(modal);
        } else if (started->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "guitestapp.h"

#include "app/masterform.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

// Starts the whole application in a temporary folder for GUI tests and gives them helpers for
// modal dialogs and pending events. A modal window blocks the code that opens it, so a test first
// registers a callback with whenModalShows and then triggers the command. The watcher behind it
// serves one window and deletes itself afterwards or on timeout.
GuiTestApp::GuiTestApp(SessionEnvironment environment)
{
    app = std::make_unique<Application>(dir.filePath("tagloom"), dir.filePath("config/Tagloom.ini"),
                                        std::move(environment));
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

namespace {

// Waits for the Show of the next modal window, then hands it to fn from the event loop that
// window runs (the one its exec() starts).
class ModalWatcher : public QObject {
public:
    ModalWatcher(std::function<void(QWidget*)> fn, int timeoutMs) : m_fn(std::move(fn))
    {
        // The window does not exist yet, so the filter sits on the application and sees the events
        // of all its objects.
        qApp->installEventFilter(this);
        // Gives up when no modal window came.
        m_timeout.setSingleShot(true);
        connect(&m_timeout, &QTimer::timeout, this, &QObject::deleteLater);
        m_timeout.start(timeoutMs);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow() || !widget->isModal())
            return false;
        // Removed at the first match, so a dialog opened from fn is left to a watcher of its own.
        qApp->removeEventFilter(this);
        m_timeout.stop();
        QPointer<QWidget> modal(widget);
        // The Show event comes before the window's own loop runs; the zero timer delays fn until
        // then, and the guarded pointer covers a window destroyed in between.
        QTimer::singleShot(0, this, [this, modal] {
            if (modal && modal->isVisible())
                m_fn(modal);
            deleteLater();
        });
        return false;
    }

private:
    std::function<void(QWidget*)> m_fn;
    QTimer m_timeout;
};

} // namespace

void whenModalShows(std::function<void(QWidget*)> fn, int timeoutMs)
{
    new ModalWatcher(std::move(fn), timeoutMs);
}

void settle()
{
    // Handling one event can post others, so a single pass may not be enough.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

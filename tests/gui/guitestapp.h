// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/application.h"
#include "app/guishell.h"
#include "app/mainwindow.h"
#include "app/session.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

class Masterform;
class QAction;

// The whole editor on the offscreen platform, with a settings file of its own.
struct GuiTestApp {
    QTemporaryDir dir;
    std::unique_ptr<Application> app;
    bool quit = false;

    GuiTestApp() : GuiTestApp(SessionEnvironment{}) {}
    // environment: what the session takes from the machine.
    explicit GuiTestApp(SessionEnvironment environment);
    Session& s() { return app->session(); }
    MainWindow& main() { return app->mainWindow(); }

    template <class T>
    T* find(const QString& name) const
    {
        return app->mainWindow().findChild<T*>(name);
    }
    QAction* action(const QString& name) const { return app->mainWindow().action(name); }
    Masterform* activeForm() const;
    // Makes the main window the active window again (after a dialog closed).
    void activate();
};

// Runs fn as soon as the next modal window (dialog or message box) is up, from the event
// loop that window runs; gives up after timeoutMs.
void whenModalShows(std::function<void(QWidget*)> fn, int timeoutMs = 5000);
// Lets pending events run.
void settle();

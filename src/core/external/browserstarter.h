// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class Shell;
struct BrowserState;
struct ExternalServices;

// Starts the browser of `BrowserPath` for both preview ways: the line is read as a command
// line (browsercommand.h), the program is started watched, and its process id is kept in
// `BrowserTaskId` so the keystroke way can find its window again. Failures are told in a
// message box.
class BrowserStarter {
public:
    // browserPath and title are read at each start (Browser Setup changes the path); the
    // services' starter too, as the platform or a test installs it after this is made.
    BrowserStarter(Shell& shell, const QString& browserPath, const QString& title, const ExternalServices& services,
                   BrowserState& state);

    // Starts the browser with arguments after its own (target: what it was to open, for the
    // message); a long message saying how to open the page by hand when it cannot start, a
    // message naming the program and its first line when it ends at once with a failure.
    bool start(const QStringList& arguments, const QString& target);

private:
    Shell& m_shell;
    const QString& m_browserPath;
    const QString& m_title;
    const ExternalServices& m_services;
    BrowserState& m_state;
};

QString browserEndedText(const QString& program, int status, const QString& firstLine);

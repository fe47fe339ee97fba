// SPDX-License-Identifier: GPL-3.0-or-later
#include "browserstarter.h"

#include "browsercommand.h"
#include "browserform.h"
#include "interfaces/externalservices.h"

#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

// Starts the configured browser with a page and tells the user when that fails. The constructor
// keeps references, so start works with the browser line, title and starter as they are at that
// moment. start parses the line, launches the program under watch and stores its process id in the
// shared state. A program that ends early is reported later through a callback, separately from
// start's own return value.
BrowserStarter::BrowserStarter(Shell& shell, const QString& browserPath, const QString& title,
                               const ExternalServices& services, BrowserState& state)
    : m_shell(shell), m_browserPath(browserPath), m_title(title), m_services(services), m_state(state)
{
}

// True means only that the program was launched. The busy pointer then stays on for the caller to
// clear, while both failure paths turn it off before their message.
bool BrowserStarter::start(const QStringList& arguments, const QString& target)
{
    Shell& shell = m_shell;
    shell.setBusyPointer(true);
    // The setting may carry the browser's own arguments ahead of the page.
    const BrowserCommand command = browserCommand(m_browserPath);
    // An empty program is how browserCommand reports a line it cannot use; command.error holds the
    // reason that goes into the message.
    if (command.program.isEmpty()) {
        shell.setBusyPointer(false);
        shell.msgBox(QStringLiteral("The browser line \"") + m_browserPath.trimmed()
                         + QStringLiteral("\" cannot be read: ") + command.error
                         + QStringLiteral(". Correct it in Tools > Select Browser."),
                     Msg::OkOnly + Msg::Exclamation, m_title);
        return false;
    }
    const QString program = command.program;
    ProgramStarter::Result r;
    // Without a starter nothing is launched and r keeps its initial state.
    if (ProgramStarter* starter = m_services.starter) {
        // Reported later, from the event loop: the shell and the session's title outlive the
        // started program's watch.
        const QString& title = m_title;
        // The setting's arguments go first: with the line "firefox -P web" and a page, the browser
        // receives -P, web, then the page. The callback copies program because that local is gone
        // when it runs, but takes shell and title by reference.
        r = starter->startWatched(program, command.arguments + arguments,
                                  [&shell, &title, program](int status, const QString& firstLine) {
                                      shell.msgBox(browserEndedText(program, status, firstLine),
                                                   Msg::OkOnly + Msg::Exclamation, title);
                                  });
    }
    if (r.started) {
        // Stored only after a successful start, so a failed one leaves the previous id in place.
        m_state.BrowserTaskId = qint32(r.processId);
        return true;
    }
    shell.setBusyPointer(false);
    // Paths keep their case: upper-cased they would name other files here.
    shell.msgBox(m_browserPath + QStringLiteral(" file could not be opened.  If the browser is ")
                     + QStringLiteral("already running, please open it by pressing Alt+Tab once or ")
                     + QStringLiteral("several times.  Then, from the browser's File menu, open the ") + target
                     + QStringLiteral(" file.  After, you should be able to swith ")
                     + QStringLiteral("between the browser and the editor by clicking on the Browser button."),
                 Msg::OkOnly + Msg::Exclamation, m_title);
    return false;
}

// An empty first line is reported as no output. With status 1 and the line "no display", the text
// ends "(exit status 1).  It printed: no display".
QString browserEndedText(const QString& program, int status, const QString& firstLine)
{
    QString text = program + QStringLiteral(" ended right after it started (exit status %1).").arg(status);
    text += firstLine.isEmpty() ? QStringLiteral("  It printed nothing.") : QStringLiteral("  It printed: ") + firstLine;
    return text;
}

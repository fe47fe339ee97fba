// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "external/keystrokes.h"
#include "external/previewrules.h"

#include <functional>

#include <QString>
#include <QStringList>
#include <memory>

// A program that ended within its first seconds with a failure: its exit status and the
// first line it printed.
using EarlyFailure = std::function<void(int status, const QString& firstLine)>;

// Starting other programs: a program path and its arguments, never a shell command line.
class ProgramStarter {
public:
    struct Result {
        bool started = false;
        qint64 processId = 0;
        QString error;  // the operating system's description of the failure
    };
    virtual ~ProgramStarter() = default;
    virtual Result start(const QString& program, const QStringList& arguments) = 0;
    // start, and onFailure when the program fails right away (a wrong program, a refusal).
    virtual Result startWatched(const QString& program, const QStringList& arguments, const EarlyFailure& onFailure)
    {
        (void)onFailure;
        return start(program, arguments);
    }
};

// Other programs' windows on the desktop.
class WindowDriver {
public:
    virtual ~WindowDriver() = default;
    // The window with exactly this caption, or else the first whose caption begins with it.
    virtual bool activateByCaption(const QString& caption) = 0;
    // A window of the process.
    virtual bool activateByProcess(qint64 processId) = 0;
    // To the window the last activation made active, only while it still is; wait: until
    // the keys have been handed over.
    virtual bool sendKeys(const KeySequence& keys, bool wait) = 0;
    // Whether this desktop lets the program activate windows and send keys at all.
    virtual bool available() { return true; }
    // Whether the windows it sees are all the desktop's (not so under Xwayland, where a
    // native Wayland browser's windows are out of its sight).
    virtual bool seesEveryWindow() { return true; }
    // Asks the window manager to bring the window showing a page titled pageTitle to the
    // front (never a key); true once it is the active window.
    virtual bool raisePageWindow(const QString& pageTitle)
    {
        (void)pageTitle;
        return false;
    }
};

// The HTTP side of the live preview: it listens on the loopback address and answers every
// request with what the handler decides.
class PreviewServer {
public:
    using Handler = std::function<PreviewResponse(const PreviewRequest&)>;
    virtual ~PreviewServer() = default;
    // Listens on 127.0.0.1 at a free port (the first call); the port, or 0 with *error.
    virtual quint16 listen(const Handler& handler, QString* error) = 0;
    // The open reload-event streams of a token.
    virtual int listeners(const QByteArray& token) const = 0;
    virtual void sendReload(const QByteArray& token) = 0;
    // Ends every stream of a token.
    virtual void closeStreams(const QByteArray& token) = 0;
};

// A spelling dictionary for one language.
class SpellEngine {
public:
    virtual ~SpellEngine() = default;
    virtual bool isCorrect(const QString& word) = 0;
    virtual QStringList suggestions(const QString& word) = 0;
    // Into the user's personal dictionary, kept between runs.
    virtual bool addToPersonal(const QString& word) = 0;
};

class SpellEngineProvider {
public:
    virtual ~SpellEngineProvider() = default;
    // language as "en_US"; null when no dictionary for it is installed.
    virtual std::unique_ptr<SpellEngine> open(const QString& language) = 0;
};

// The outside world of the external programs; the gui installs the platform's services,
// tests install fakes. A missing service fails as the platform would.
struct ExternalServices {
    ProgramStarter* starter = nullptr;
    WindowDriver* windows = nullptr;
    PreviewServer* previewServer = nullptr;
    SpellEngineProvider* spelling = nullptr;
    // The user's language as "en_US" ("" or "C" count as none).
    QString locale;
    // Keeps the platform's service objects behind the pointers above alive with the session.
    std::shared_ptr<void> platformServices;
};

#pragma once

#include "keystrokes.h"

#include <QString>
#include <QStringList>
#include <memory>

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
};

// Other programs' windows on the desktop.
class WindowDriver {
public:
    virtual ~WindowDriver() = default;
    // The window with exactly this caption, or else the first whose caption begins with it.
    virtual bool activateByCaption(const QString& caption) = 0;
    // A window of the process.
    virtual bool activateByProcess(qint64 processId) = 0;
    // To the active window; wait: until the keys have been handed over.
    virtual bool sendKeys(const KeySequence& keys, bool wait) = 0;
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
    SpellEngineProvider* spelling = nullptr;
    // The user's data folder for what the program's own folder cannot hold; "" for none.
    QString dataDirectory;
    // The user's language as "en_US" ("" or "C" count as none).
    QString locale;
};

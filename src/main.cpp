// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/commandline.h"
#include "app/session.h"
#include "app/subsystems.h"
#include "buildconfig.h"
#include "checking/checkcommand.h"
#include "documents/opensave.h"
#include "documents/recoveryjournal.h"
#include "documents/startuprecovery.h"
#include "site/linkcheck.h"
#include "terminationsignals.h"
#include "tidyvalidator.h"
#include "uchardetguesser.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <QTimer>
#include <cstdio>

namespace {

bool displayAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return true;
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

QStringList rawArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int print(const CommandLine& line)
{
    std::FILE* to = line.action == CommandLine::Action::Error ? stderr : stdout;
    std::fputs(line.message.toLocal8Bit().constData(), to);
    return line.action == CommandLine::Action::Error ? 2 : 0;
}

int runCheck(const QStringList& files)
{
    TidyValidator tidy;
    // Pages are read as Open reads them in the editor, with the same charset detector.
    const UchardetGuesser charsets;
    auto write = [](std::FILE* to) {
        return [to](const QString& text) { std::fputs(text.toLocal8Bit().constData(), to); };
    };
    return runCheckCommand(files, &tidy, &charsets, write(stdout), write(stderr));
}

} // namespace

int main(int argc, char** argv)
{
    // Help and version need no display, so they are answered before Qt starts.
    // So does checking pages for scripts and CI.
    if (const CommandLine early = parseCommandLine(rawArguments(argc, argv), false);
        early.action == CommandLine::Action::CheckLinks) {
        // Pages are read as Open reads them in the editor, with the same charset detector.
        const UchardetGuesser charsets;
        return runCheckLinks(early.linkFolder, &charsets, stdout, stderr);
    } else if (early.action == CommandLine::Action::Check) {
        return runCheck(early.files);
    } else if (early.action != CommandLine::Action::Run) {
        return print(early);
    }
    if (!displayAvailable()) {
        std::fprintf(stderr, "tagloom: no display found (DISPLAY is not set); start it inside a desktop "
                             "session, or without one as: xvfb-run -a tagloom\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tagloom");
    QApplication::setApplicationVersion(QString::fromLatin1(BuildConfig::Version));
    QApplication::setOrganizationName("Tagloom");
    QApplication::setDesktopFileName("tagloom");
    // Every window of the program (dialogs, builders) shows the program's icon.
    QApplication::setWindowIcon(QIcon::fromTheme("tagloom", QIcon(":/icons/tagloom.svg")));

    // Qt has taken its own options: what is left is ours.
    const CommandLine line = parseCommandLine(QCoreApplication::arguments(), true);
    if (line.action != CommandLine::Action::Run)
        return print(line);
    const QStringList files = line.files;

    Application tagloom(QCoreApplication::applicationFilePath());
    QString journalError;
    if (!tagloom.startJournal({}, &journalError))
        std::fprintf(stderr, "tagloom: unsaved work cannot be kept for recovery: %s\n", qPrintable(journalError));
    // Logout, kill and a lost display end the program without a question, but not before the
    // journal holds every unsaved change.
    tagloom.flushJournalOnAbruptEnd();
    tagloom.show();
    QTimer::singleShot(0, &app, [&tagloom, files, journalError] {
        if (!journalError.isEmpty())
            reportJournalUnavailable(tagloom.session(), journalError);
        const QStringList recovered = runStartupRecovery(tagloom.session());
        openCommandLineFiles(tagloom.session(), files, recovered);
    });
    return app.exec();
}

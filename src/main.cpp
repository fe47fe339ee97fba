#include "app/application.h"
#include "app/session.h"
#include "documents/opensave.h"
#include "documents/recoveryjournal.h"
#include "documents/startuprecovery.h"
#include "terminationsignals.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

bool displayAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return true;
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

const char* const Usage = "Usage: tagloom [OPTION]... [FILE]...\n"
                          "An editor for writing web pages as HTML source.\n"
                          "\n"
                          "Each FILE opens in a document window of its own; a FILE that does not exist yet\n"
                          "opens as an empty document that saving creates.\n"
                          "\n"
                          "  -h, --help       show this help and exit\n"
                          "  -v, --version    show the version and exit\n"
                          "  --               take every further argument as a FILE\n"
                          "\n"
                          "Qt's own options (such as -platform or -style) are accepted too.\n";

// Help and version need no display, so they are answered before Qt starts.
int answerInformationOptions(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            break;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0) {
            std::puts("Tagloom 4.0");
            return 0;
        }
    }
    return -1;
}

// The files named after Qt took its own options; nullopt (with a message) on an unknown option.
std::optional<QStringList> filesToOpen(const QStringList& arguments)
{
    QStringList files;
    bool onlyFiles = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (!onlyFiles && a == QLatin1String("--")) {
            onlyFiles = true;
        } else if (!onlyFiles && a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            std::fprintf(stderr, "tagloom: unknown option '%s'\nTry 'tagloom --help' for more information.\n",
                         qPrintable(a));
            return std::nullopt;
        } else {
            files << a;
        }
    }
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    if (const int answered = answerInformationOptions(argc, argv); answered >= 0)
        return answered;
    if (!displayAvailable()) {
        std::fprintf(stderr, "tagloom: no display found (DISPLAY is not set); start it inside a desktop "
                             "session, or without one as: xvfb-run -a tagloom\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tagloom");
    QApplication::setApplicationVersion("4.0");
    QApplication::setOrganizationName("Tagloom");

    const std::optional<QStringList> files = filesToOpen(QCoreApplication::arguments());
    if (!files)
        return 2;

    Application tagloom(QCoreApplication::applicationFilePath());
    QString journalError;
    if (!tagloom.startJournal({}, &journalError))
        std::fprintf(stderr, "tagloom: unsaved work cannot be kept for recovery: %s\n", qPrintable(journalError));
    // Logout and kill end the program without a question, but not before the journal holds
    // every unsaved change.
    installTerminationSignals([&tagloom](int) { tagloom.session().ext<RecoveryJournal>().flush(); });
    tagloom.show();
    QTimer::singleShot(0, &app, [&tagloom, files] {
        const QStringList recovered = runStartupRecovery(tagloom.session());
        openCommandLineFiles(tagloom.session(), *files, recovered);
    });
    return app.exec();
}

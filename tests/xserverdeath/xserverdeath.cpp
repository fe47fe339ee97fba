// SPDX-License-Identifier: GPL-3.0-or-later
// The X server dying under the editor (how an X11 session often ends, and how a dropped
// ssh -X link looks) ends it at once from inside Qt, and SIGQUIT ends it by the signal; what
// was typed since the journal last wrote must be in the journal all the same. The parent
// starts a private Xvfb and the editor as a child on it, the child types and says so, the
// parent kills the X server with SIGKILL (or sends the editor SIGQUIT) and then reads the
// child's journal.
//
//   xserverdeath_test

#include "app/application.h"
#include "app/mainwindow.h"
#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"
#include "app/session.h"
#include "app/subsystems.h"
#include "documents/recoveryentry.h"
#include "documents/recoveryjournal.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char Typed[] = "typed just before the X server died";

int child(int argc, char** argv, const char* root, int readyFd)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    const QString folder = QFile::decodeName(root);
    Application tagloom(folder + QStringLiteral("/tagloom"), folder + QStringLiteral("/Tagloom.ini"));
    if (!tagloom.startJournal(folder + QStringLiteral("/recovery")))
        return 4;
    tagloom.flushJournalOnAbruptEnd();
    tagloom.show();
    Session& s = tagloom.session();
    s.appendDocument(QStringLiteral("Untitled"));
    QCoreApplication::processEvents();
    auto* form = dynamic_cast<Masterform*>(s.activeDocument());
    if (!form)
        return 5;
    QTest::keyClicks(form->editor(), Typed);
    // 'r': typed, and the journal's own timers have not written it yet.
    const bool early = QFile::exists(s.subsystems().recoveryJournal().entryPath(s.ActiveDocument));
    const char ready = early ? 'w' : 'r';
    [[maybe_unused]] const ssize_t n = ::write(readyFd, &ready, 1);
    app.exec();
    return 3; // only the lost display may end it
}

pid_t startXvfb(std::string& display)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    int fds[2];
    if (xvfb.isEmpty() || ::pipe(fds) != 0)
        return -1;
    const std::string program = xvfb.toStdString();
    const std::string fd = std::to_string(fds[1]);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::execl(program.c_str(), program.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten",
                "tcp", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    char c = 0;
    while (::read(fds[0], &c, 1) == 1 && c != '\n')
        display += c;
    ::close(fds[0]);
    display = ":" + display;
    return display.size() > 1 ? pid : -1;
}

QByteArray journaledText(const QString& root)
{
    QDirIterator it(root, {QStringLiteral("*.entry")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        if (const std::optional<RecoveryEntry> e = RecoveryFormat::load(it.next()))
            return e->text;
    return "<no entry>";
}

// One run of the editor on its own X server, ended by `end` once it has typed; true when it
// ended as expected and its journal holds what was typed.
bool check(const char* self, const char* what, const std::function<void(pid_t editor, pid_t xvfb)>& end,
           const std::function<bool(int status)>& endedRight)
{
    QTemporaryDir dir;
    std::string display;
    const pid_t xvfb = startXvfb(display);
    int fds[2];
    if (xvfb < 0 || ::pipe(fds) != 0)
        return false;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::setenv("DISPLAY", display.c_str(), 1);
        const rlimit noCore{0, 0}; // SIGQUIT leaves no core file behind
        ::setrlimit(RLIMIT_CORE, &noCore);
        const std::string root = QFile::encodeName(dir.path()).toStdString();
        const std::string fd = std::to_string(fds[1]);
        ::execl(self, self, "--child", root.c_str(), fd.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    char ready = 0;
    const bool typed = ::read(fds[0], &ready, 1) == 1;
    ::close(fds[0]);
    end(pid, xvfb);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::kill(xvfb, SIGKILL);
    ::waitpid(xvfb, nullptr, 0);

    const QByteArray text = journaledText(dir.filePath(QStringLiteral("recovery")));
    const bool ok = typed && ready == 'r' && endedRight(status) && text == Typed;
    std::printf("%s: %s: typed %d (%c), the editor %s %d, the journal holds \"%s\"\n", ok ? "ok" : "FAILED", what,
                typed, ready ? ready : '-', WIFEXITED(status) ? "exited with" : "was ended by signal",
                WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status), text.constData());
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--child")
        return child(argc, argv, argv[2], std::atoi(argv[3]));
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        std::printf("skipped: no Xvfb\n");
        return 77;
    }
    bool ok = check(
        argv[0], "X server killed", [](pid_t, pid_t xvfb) { ::kill(xvfb, SIGKILL); },
        [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 1; });
    ok = check(
             argv[0], "SIGQUIT", [](pid_t editor, pid_t) { ::kill(editor, SIGQUIT); },
             [](int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGQUIT; }) &&
         ok;
    return ok ? 0 : 1;
}

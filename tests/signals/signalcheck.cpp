// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGHUP, SIGINT and SIGQUIT reach the program's event loop, run its last words (the journal
// flush in the editor) and then end it by that signal. The parent starts itself as a child
// for each signal, sends it once the child's loop runs, and checks both.
//
//   signalcheck_test

#include "terminationsignals.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int child(int argc, char** argv, const char* record, int readyFd)
{
    QCoreApplication app(argc, argv);
    installTerminationSignals([record](int signal) {
        QFile f(QString::fromLocal8Bit(record));
        if (f.open(QIODevice::WriteOnly))
            f.write("flushed " + QByteArray::number(signal));
    });
    QTimer::singleShot(0, &app, [readyFd] {
        const char ready = 'r';
        [[maybe_unused]] const ssize_t n = ::write(readyFd, &ready, 1);
    });
    app.exec();
    return 3; // only a signal may end it
}

bool check(const char* self, int signal, const QString& record)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return false;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const rlimit noCore{0, 0}; // SIGQUIT leaves no core file behind
        ::setrlimit(RLIMIT_CORE, &noCore);
        const std::string path = QFile::encodeName(record).toStdString();
        const std::string fd = std::to_string(fds[1]);
        ::execl(self, self, "--child", path.c_str(), fd.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    char byte = 0;
    const bool ready = ::read(fds[0], &byte, 1) == 1;
    ::close(fds[0]);
    ::kill(pid, signal);
    int status = 0;
    ::waitpid(pid, &status, 0);
    QFile f(record);
    const QByteArray said = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    const bool ok =
        ready && WIFSIGNALED(status) && WTERMSIG(status) == signal && said == "flushed " + QByteArray::number(signal);
    std::printf("%s: signal %d, ended by signal %d, said \"%s\"\n", ok ? "ok" : "FAILED", signal,
                WIFSIGNALED(status) ? WTERMSIG(status) : -1, said.constData());
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--child")
        return child(argc, argv, argv[2], std::atoi(argv[3]));
    QTemporaryDir dir;
    bool ok = true;
    for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT})
        ok = check(argv[0], signal, dir.filePath(QStringLiteral("said-%1").arg(signal))) && ok;
    return ok ? 0 : 1;
}

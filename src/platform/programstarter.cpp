// SPDX-License-Identifier: GPL-3.0-or-later
#include "programstarter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts other programs for the editor, either left to themselves or watched for a failure right
// after the start. Both ways first resolve the name to an executable path, so a missing or
// unusable file is reported before a process exists. A watched program is spawned as a direct
// child with its output going to an unnamed file. A Watch on a timer then polls for its end,
// reports an early failure, and later only reaps it. The timers need a running event loop in the
// thread that started the program.
extern char** environ;

namespace {

ProgramStarter::Result failure(int error)
{
    return {false, 0, QString::fromLocal8Bit(std::strerror(error))};
}

// The program's full path, or 0 and the reason it cannot be started.
int resolveProgram(const QString& program, QString* path)
{
    // Each return is an errno value, which failure() turns into the system's own wording.
    if (program.isEmpty())
        return ENOENT;
    // A bare name is looked up on the PATH, as a desktop launcher would.
    const QString found = program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    const QFileInfo info(found);
    if (found.isEmpty() || !info.exists())
        return ENOENT;
    // Directories usually carry the execute bit too, so this must come before the isExecutable()
    // test.
    if (info.isDir())
        return EISDIR;
    if (!info.isExecutable())
        return EACCES;
    *path = info.absoluteFilePath();
    return 0;
}

// An unnamed file for the program's output: nothing is left behind, and the program never
// depends on the editor still reading.
int outputFile()
{
    const QByteArray dir = QFile::encodeName(QDir::tempPath());
    // O_TMPFILE creates a file that never has a name, but not every filesystem supports it; the
    // named file below is the fallback.
    int fd = ::open(dir.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0)
        return fd;
    QByteArray pattern = dir + "/tagloom-output-XXXXXX";
    fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    // The open descriptor keeps the file alive after its name is gone. On failure errno is left
    // for the caller, which reads it at once.
    if (fd >= 0)
        ::unlink(pattern.constData());
    return fd;
}

// Reads at offset 0 with pread because the program shares this descriptor's file position, which
// its own writes have moved on. "bad option\nusage" gives "bad option"; no output gives "", and a
// line is cut at 4096 bytes.
QString firstLine(int fd)
{
    char buffer[4096];
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, 0);
    if (n <= 0)
        return {};
    QByteArray text(buffer, n);
    const qsizetype end = text.indexOf('\n');
    return QString::fromLocal8Bit(end >= 0 ? text.left(end) : text).trimmed();
}

} // namespace

// One spawned program, from its start until it is reaped. Destroying it stops the timer and closes
// the output file, but leaves the program running.
struct PlatformProgramStarter::Watch {
    pid_t pid = 0;
    int output = -1;
    EarlyFailure onFailure;
    QElapsedTimer clock;
    QTimer timer;
    bool done = false;

    ~Watch()
    {
        if (output >= 0)
            ::close(output);
    }

    void poll()
    {
        int status = 0;
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        const bool early = clock.elapsed() < WatchMs;
        // ECHILD means there is no such child left to wait for: its status is unknown, so polling
        // ends and no failure is reported.
        if (ended == pid || (ended < 0 && errno == ECHILD)) {
            timer.stop();
            const bool failed = ended == pid && (WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0));
            if (early && failed && onFailure) {
                // A signal is told as a shell does, 128 plus its number: signal 11 gives 139.
                const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                const QString line = firstLine(output);
                onFailure(code, line);  // may run a message box's event loop
            }
            done = true;  // from now on it may be pruned
            return;
        }
        if (!early && output >= 0) {
            // Running on: no more watching, only reaping it once it ends.
            ::close(output);
            output = -1;
            timer.setInterval(1000);
        }
    }
};

PlatformProgramStarter::PlatformProgramStarter() = default;
PlatformProgramStarter::~PlatformProgramStarter() = default;

ProgramStarter::Result PlatformProgramStarter::start(const QString& program, const QStringList& arguments)
{
    QString path;
    if (const int error = resolveProgram(program, &path))
        return failure(error);
    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid)) {
        const QString error = process.errorString();
        // An error without a text of its own still gets a reason.
        return {false, 0, error.isEmpty() ? QString::fromLocal8Bit(std::strerror(ENOEXEC)) : error};
    }
    return {true, pid, {}};
}

ProgramStarter::Result PlatformProgramStarter::startWatched(const QString& program, const QStringList& arguments,
                                                            const EarlyFailure& onFailure)
{
    // Finished watches are dropped here, not in poll(), which runs inside the very object that
    // would be destroyed.
    std::erase_if(m_watches, [](const std::unique_ptr<Watch>& w) { return w->done; });
    QString path;
    if (const int error = resolveProgram(program, &path))
        return failure(error);
    const int output = outputFile();
    if (output < 0)
        return failure(errno);

    std::vector<QByteArray> args{QFile::encodeName(path)};
    for (const QString& a : arguments)
        args.push_back(QFile::encodeName(a));
    // These pointers lead into args, so args must neither change nor go away before the spawn.
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    // Output and errors share one file, in the order written. The copies made by dup2 stay open in
    // the program, though output itself is close-on-exec.
    posix_spawn_file_actions_adddup2(&files, output, 1);
    posix_spawn_file_actions_adddup2(&files, output, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own session (a Ctrl+C for the editor is not for it), default signals, none blocked.
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    // An ignored signal would stay ignored in the new program, so these two are reset explicitly.
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, argv[0], &files, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (rc != 0) {
        ::close(output);
        // posix_spawn returns the error number instead of setting errno.
        return failure(rc);
    }

    auto watch = std::make_unique<Watch>();
    watch->pid = pid;
    watch->output = output;
    watch->onFailure = onFailure;
    watch->clock.start();
    watch->timer.setInterval(50);
    Watch* w = watch.get();
    // The plain pointer stays valid: the vector moves only the unique_ptr, and the timer dies
    // together with its Watch.
    QObject::connect(&watch->timer, &QTimer::timeout, [w] { w->poll(); });
    watch->timer.start();
    m_watches.push_back(std::move(watch));
    return {true, pid, {}};
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Saves under SIGKILL: a child process saves a large document over an existing file the way
// the editor's save does (the document codec, then DocumentFile::write) and is killed at a
// random moment of the save. Afterwards the file must be exactly the old or the new content,
// never a mix or a cut, and once a save has gone through, no temporary file may be left.
//
//   killsave_test [megabytes] [kills] [folder]     (defaults: 50, 100, a temporary folder)

#include "documents/documentcodec.h"
#include "documents/documentfile.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Version n of the document: blocks that name their version, so a mix of two shows.
QString documentText(qint64 bytes, int version)
{
    QByteArray text(bytes, char('a' + version % 26));
    for (qint64 at = 0; at + 64 < bytes; at += 4096) {
        const QByteArray mark = QByteArray("\r\n<!-- version ") + QByteArray::number(version) + " block " +
                                QByteArray::number(at / 4096) + " -->\r\n";
        text.replace(at, mark.size(), mark);
    }
    return QString::fromLatin1(text);
}

QByteArray fileBytes(qint64 bytes, int version)
{
    return encodeDocument(documentText(bytes, version) + QStringLiteral("\r\n"), FileFormat{}).bytes;
}

QByteArray digest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QByteArray fileDigest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<unreadable>";
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}

// The child: makes the document, says so through the pipe, saves it.
int saveChild(const char* path, qint64 bytes, int version, int readyFd)
{
    const QByteArray content = fileBytes(bytes, version);
    const char ready = 'r';
    if (::write(readyFd, &ready, 1) != 1)
        return 3;
    const DocumentFile::WriteResult r = DocumentFile::write(QString::fromLocal8Bit(path), content);
    if (!r.ok()) {
        std::fprintf(stderr, "save failed: %s\n", qPrintable(r.reason));
        return 1;
    }
    return 0;
}

struct Child {
    pid_t pid = -1;
    int readyFd = -1;
};

Child startSave(const char* self, const QString& path, qint64 bytes, int version)
{
    int fds[2];
    if (::pipe(fds) != 0)
        std::exit(2);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const std::string p = QFile::encodeName(path).toStdString();
        const std::string b = std::to_string(bytes);
        const std::string v = std::to_string(version);
        const std::string fd = std::to_string(fds[1]);
        ::execl(self, self, "--save", p.c_str(), b.c_str(), v.c_str(), fd.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

bool waitReady(const Child& c)
{
    char byte = 0;
    const bool ok = ::read(c.readyFd, &byte, 1) == 1;
    ::close(c.readyFd);
    return ok;
}

int waitEnd(const Child& c)
{
    int status = 0;
    ::waitpid(c.pid, &status, 0);
    return status;
}

QStringList othersIn(const QString& folder, const QString& name)
{
    QStringList others = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    others.removeAll(name);
    return others;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 6 && std::string(argv[1]) == "--save")
        return saveChild(argv[2], std::atoll(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));

    const qint64 bytes = (argc > 1 ? std::atoll(argv[1]) : 50) * 1024 * 1024;
    const int kills = argc > 2 ? std::atoi(argv[2]) : 100;
    QTemporaryDir temporary;
    const QString folder = argc > 3 ? QString::fromLocal8Bit(argv[3]) : temporary.path();
    QDir().mkpath(folder);
    const QString name = QStringLiteral("page.htm");
    const QString path = folder + QLatin1Char('/') + name;

    // The old file, then one save timed from the moment the child is ready.
    if (!DocumentFile::write(path, fileBytes(bytes, 0)).ok())
        return 2;
    QByteArray current = digest(fileBytes(bytes, 0));
    QElapsedTimer clock;
    const Child timed = startSave(argv[0], path, bytes, 1);
    if (!waitReady(timed))
        return 2;
    clock.start();
    if (waitEnd(timed) != 0)
        return 2;
    const qint64 saveMicros = std::max<qint64>(clock.nsecsElapsed() / 1000, 1000);
    current = digest(fileBytes(bytes, 1));
    std::printf("one save of %lld MB takes %.1f ms\n", bytes / (1024 * 1024), saveMicros / 1000.0);

    std::mt19937 random(20261222);
    std::uniform_int_distribution<qint64> delay(0, saveMicros * 11 / 10);
    int old = 0, fresh = 0, broken = 0, tempsAfterKill = 0;
    for (int i = 0; i < kills; ++i) {
        const int version = i + 2;
        const QByteArray next = digest(fileBytes(bytes, version));
        const Child c = startSave(argv[0], path, bytes, version);
        if (!waitReady(c))
            return 2;
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(c.pid, SIGKILL);
        waitEnd(c);
        const QByteArray now = fileDigest(path);
        if (now == current) {
            ++old;
        } else if (now == next) {
            ++fresh;
            current = next;
        } else {
            ++broken;
            std::printf("kill %d: the file is neither the old nor the new content (%lld bytes)\n", i + 1,
                        QFileInfo(path).size());
        }
        tempsAfterKill += int(othersIn(folder, name).size());
    }

    // The next save goes through and leaves the folder holding the file alone.
    const int last = kills + 2;
    const Child final = startSave(argv[0], path, bytes, last);
    const bool finalOk = waitReady(final) && waitEnd(final) == 0 && fileDigest(path) == digest(fileBytes(bytes, last));
    const QStringList left = othersIn(folder, name);

    std::printf("%d kills: %d left the old file, %d the new one, %d a damaged one; %d temporary files seen "
                "after kills; after the next save: %s, %lld other files in the folder\n",
                kills, old, fresh, broken, tempsAfterKill, finalOk ? "saved" : "FAILED", qint64(left.size()));
    for (const QString& f : left)
        std::printf("  left: %s\n", qPrintable(f));
    const bool passed = broken == 0 && finalOk && left.isEmpty();
    std::printf("%s: %d of %d kills left the file whole\n", passed ? "PASS" : "FAIL", old + fresh, kills);
    return passed ? 0 : 1;
}

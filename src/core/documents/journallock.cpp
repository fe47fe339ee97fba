// SPDX-License-Identifier: GPL-3.0-or-later
#include "journallock.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Held while a lock is taken, so that two processes never both remove a broken lock file and
// each take a fresh one; released as soon as take() ends.
class FolderMutex {
public:
    explicit FolderMutex(const QByteArray& folder)
        : m_fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW))
    {
        if (m_fd >= 0)
            ::flock(m_fd, LOCK_EX);
    }
    ~FolderMutex()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderMutex(const FolderMutex&) = delete;
    FolderMutex& operator=(const FolderMutex&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

bool writeOwner(int fd, int folderFd)
{
    const QByteArray owner =
        QByteArray::number(qint64(::getpid())) + "\nTagloom\n" + QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, owner.constData(), size_t(owner.size()), 0) != owner.size())
        return false;
    // On disk before anything is journaled: a power cut leaves a lock that says whose it was.
    if (::fsync(fd) != 0)
        return false;
    if (folderFd >= 0)
        ::fsync(folderFd);
    return true;
}

} // namespace

JournalLock::~JournalLock()
{
    unlock();
}

void JournalLock::unlock()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing the only descriptor releases the flock
    m_fd = -1;
}

std::unique_ptr<JournalLock> JournalLock::take(const QString& folder, bool* heldByOther, QString* error)
{
    if (heldByOther)
        *heldByOther = false;
    const QString path = folder + QStringLiteral("/lock");
    const QByteArray name = QFile::encodeName(path);
    const FolderMutex mutex(QFile::encodeName(folder));
    if (mutex.fd() < 0) {
        if (error)
            *error = folder + QStringLiteral(": ") + systemError();
        return nullptr;
    }
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == ENOENT)
                continue;
            // A lock that cannot be opened (a folder, a link, no permission) holds nobody's
            // claim: it is replaced by a good one.
            struct stat st {};
            if (::lstat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) && !S_ISLNK(st.st_mode))
                QDir(path).removeRecursively();
            else
                ::unlink(name.constData());
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool busy = errno == EWOULDBLOCK;
            if (error)
                *error = path + QStringLiteral(": ") + (busy ? QStringLiteral("in use") : systemError());
            ::close(fd);
            if (heldByOther)
                *heldByOther = busy;
            return nullptr;
        }
        ::fchmod(fd, 0600);
        if (!writeOwner(fd, mutex.fd())) {
            if (error)
                *error = path + QStringLiteral(": ") + systemError();
            ::close(fd);
            return nullptr;
        }
        return std::unique_ptr<JournalLock>(new JournalLock(path, fd));
    }
    if (error)
        *error = path + QStringLiteral(": cannot be made");
    return nullptr;
}

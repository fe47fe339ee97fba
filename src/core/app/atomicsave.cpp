// SPDX-License-Identifier: GPL-3.0-or-later
#include "atomicsave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Both the making and the finding of temporary files rest on this: for index.html the name is
// ".index.html.tagloom-" and six more characters. With another marker, leftovers under the old one
// would no longer be found.
const QString Marker = QStringLiteral(".tagloom-");
constexpr int RandomLength = 6; // the XXXXXX of mkostemp

// Follows a link to the file behind it, so that the later rename replaces that file and leaves the
// link in place.
QString resolvedTarget(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    // Empty when the link points to a file that does not exist; the link's own target is then
    // used, so the save creates it there.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(info.symLinkTarget()).absoluteFilePath() : canonical;
}

QString temporaryPrefix(const QString& target)
{
    const QFileInfo info(target);
    return QLatin1Char('.') + info.fileName() + Marker;
}

mode_t newFileMode()
{
    // The mask can be read only by setting it, so the old value is put back at once. A mask of 022
    // gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

AtomicSave::AtomicSave(const QString& path, Mode mode)
    : m_target(mode == Mode::Private ? QFileInfo(path).absoluteFilePath() : resolvedTarget(path)), m_mode(mode)
{
}

// Drops a save that was neither committed nor cancelled; both of those set m_fd to -1.
AtomicSave::~AtomicSave()
{
    if (m_fd >= 0)
        cancel();
}

// Reads errno, so it must be called before anything else can change it. The false it returns lets
// callers write "|| fail()".
bool AtomicSave::fail()
{
    m_error = QString::fromLocal8Bit(std::strerror(errno));
    setErrorString(m_error);
    return false;
}

bool AtomicSave::begin()
{
    const QByteArray target = QFile::encodeName(m_target);
    if (m_mode == Mode::InPlace) {
        // Without O_CREAT the file must already exist. It is emptied here, so cancel() cannot
        // bring the old content back.
        m_fd = ::open(target.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (m_fd < 0)
            return fail();
        return QIODevice::open(QIODevice::WriteOnly);
    }
    // Beside the target, because a rename cannot cross file systems.
    m_temporary = QFile::encodeName(QFileInfo(m_target).absolutePath() + QLatin1Char('/') + temporaryPrefix(m_target))
                  + QByteArray(RandomLength, 'X');
    // Replaces the X characters in m_temporary itself, which from here on holds the real name.
    m_fd = ::mkostemp(m_temporary.data(), O_CLOEXEC);
    if (m_fd < 0)
        return fail();
    // Held until the rename: a lock that can be taken marks a leftover of a save that died.
    ::flock(m_fd, LOCK_EX);
    struct stat old {};
    if (m_mode == Mode::Private) {
        ::fchmod(m_fd, 0600);
    } else if (::stat(target.constData(), &old) == 0) {
        ::fchmod(m_fd, old.st_mode & 07777);
        if (::fchown(m_fd, old.st_uid, old.st_gid) != 0) {
            // Another owner's file keeps its mode; the new one is ours, as any save by us is.
        }
    } else {
        ::fchmod(m_fd, newFileMode());
    }
    return QIODevice::open(QIODevice::WriteOnly);
}

qint64 AtomicSave::writeData(const char* data, qint64 size)
{
    // One write may take only part of the data, so the loop goes on from where it stopped.
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(m_fd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so a full disk is reported.
            if (n == 0)
                errno = ENOSPC;
            fail();
            return -1;
        }
        done += n;
    }
    return done;
}

bool AtomicSave::commit()
{
    QIODevice::close();
    // The data must be on disk before the rename, or a crash could leave the file's name on
    // incomplete content. The first error is the one kept.
    bool ok = ::fsync(m_fd) == 0 || fail();
    if (::close(m_fd) != 0 && ok)
        ok = fail();
    // Cleared even when close failed, so the destructor does not close it again.
    m_fd = -1;
    if (m_mode == Mode::InPlace)
        return ok;
    if (ok && ::rename(m_temporary.constData(), QFile::encodeName(m_target).constData()) != 0)
        ok = fail();
    if (!ok) {
        ::unlink(m_temporary.constData());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(QFile::encodeName(QFileInfo(m_target).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    // The file is already replaced here, so a folder that cannot be opened does not fail the save.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    removeLeftovers();
    return true;
}

void AtomicSave::cancel()
{
    QIODevice::close();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (m_mode != Mode::InPlace && !m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
}

QStringList AtomicSave::leftovers(const QString& path)
{
    const QString target = resolvedTarget(path);
    const QString prefix = temporaryPrefix(target);
    QStringList found;
    const QDir folder = QFileInfo(target).absoluteDir();
    // The exact length keeps out files whose names merely begin alike. The names start with a dot,
    // so hidden files must be listed.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (name.size() == prefix.size() + RandomLength && name.startsWith(prefix))
            found << folder.filePath(name);
    return found;
}

void AtomicSave::removeLeftovers() const
{
    for (const QString& file : leftovers(m_target)) {
        const QByteArray name = QFile::encodeName(file);
        // O_NOFOLLOW refuses a link under such a name.
        const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        // Only our own files, and only when no save is writing them now.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(name.constData());
        ::close(fd);
    }
}

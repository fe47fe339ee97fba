// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

// The `lock` of one journal folder. Its owner holds an flock on it for as long as it runs, so
// the kernel lets go however the process ends (a crash, kill -9, a power cut), and a lock
// is stale exactly when nobody holds it: an empty, damaged or unreadable lock file, or one
// that names a process long gone, never keeps a folder's entries hidden. The file also
// names its owner (PID and host, fsynced) for a person who looks.
class JournalLock {
public:
    ~JournalLock();
    JournalLock(const JournalLock&) = delete;
    JournalLock& operator=(const JournalLock&) = delete;

    // Takes the lock of folder. Null when a running process holds it (*heldByOther set) or
    // when it cannot be taken (*error set).
    static std::unique_ptr<JournalLock> take(const QString& folder, bool* heldByOther = nullptr,
                                             QString* error = nullptr);

    // Lets go; the file stays (the folder goes with it when it is removed).
    void unlock();
    QString fileName() const { return m_path; }

private:
    JournalLock(QString path, int fd) : m_path(std::move(path)), m_fd(fd) {}
    QString m_path;
    int m_fd = -1;
};

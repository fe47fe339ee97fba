// SPDX-License-Identifier: GPL-3.0-or-later
#include "filestamp.h"

#include <QFile>
#include <QStringList>
#include <sys/stat.h>

// Describes a file through a single stat call and converts that description to and from one line
// of five fields separated by spaces. A missing file or empty path gives a known stamp with exists
// false, which differs from an unknown stamp: that one is written as an empty string, and damaged
// text reads back as it.
FileStamp FileStamp::of(const QString& path)
{
    FileStamp stamp;
    stamp.known = true;
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.regularFile = S_ISREG(st.st_mode);
    stamp.size = qint64(st.st_size);
    // Seconds are widened to 64 bits before multiplying; 2 s and 5 ns become 2000000005.
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + qint64(st.st_mtim.tv_nsec);
    stamp.inode = quint64(st.st_ino);
    return stamp;
}

QString FileStamp::toText() const
{
    if (!known)
        return {};
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(exists ? 1 : 0)
        .arg(regularFile ? 1 : 0)
        .arg(size)
        .arg(modifiedNs)
        .arg(inode);
}

FileStamp FileStamp::fromText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    FileStamp stamp;
    if (parts.size() != 5)
        return {};
    bool ok[3] = {};
    stamp.exists = parts[0] == QLatin1String("1");
    stamp.regularFile = parts[1] == QLatin1String("1");
    stamp.size = parts[2].toLongLong(&ok[0]);
    stamp.modifiedNs = parts[3].toLongLong(&ok[1]);
    stamp.inode = parts[4].toULongLong(&ok[2]);
    stamp.known = ok[0] && ok[1] && ok[2] && stamp.size >= 0;
    return stamp.known ? stamp : FileStamp{};
}

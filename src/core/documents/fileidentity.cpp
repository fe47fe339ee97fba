// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileidentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

namespace {

// Where a path leads with every link resolved; for a missing file, its folder resolved and
// the last name (a dangling link: where the link points).
QString resolved(const QString& path, bool link)
{
    const QFileInfo info(path);
    // Qt returns an empty path here when the file does not exist, a dangling link included, so the
    // lines below deal only with missing files.
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QFileInfo last(link ? QFileInfo(info.absolutePath(), info.symLinkTarget()) : info);
    // When the folder is missing too, its absolute path is used unresolved, so a target is still
    // produced.
    const QString folder = QFileInfo(last.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((folder.isEmpty() ? last.absolutePath() : folder) + QLatin1Char('/') + last.fileName());
}

} // namespace

// Sets known even when nothing is found: it says that the path was looked at, while exists says
// whether a file was there.
FileIdentity FileIdentity::of(const QString& path)
{
    FileIdentity id;
    id.known = true;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // lstat examines the path itself and stat follows it. A dangling link therefore has link true,
    // exists false, and device and inode 0.
    id.link = ::lstat(name.constData(), &st) == 0 && S_ISLNK(st.st_mode);
    if (::stat(name.constData(), &st) == 0) {
        id.exists = true;
        id.device = quint64(st.st_dev);
        id.inode = quint64(st.st_ino);
    }
    id.target = resolved(path, id.link);
    return id;
}

bool FileIdentity::sameFileAs(const FileIdentity& other) const
{
    // Both must exist, or two missing files would match through their zero device and inode.
    return exists && other.exists && device == other.device && inode == other.inode;
}

bool FileIdentity::leadsElsewhereThan(const FileIdentity& opened) const
{
    if (!opened.known)
        return link; // nothing to compare with: only a link can lead elsewhere
    if (sameFileAs(opened))
        return false;
    // A file replaced in place, say inode 10 becoming 11, still has the same target and gives
    // false.
    return target != opened.target;
}

QString FileIdentity::toText() const
{
    if (!known)
        return {};
    // Percent-encoding turns spaces in the target into %20, so splitting at spaces gives five
    // parts again. The target goes in last because a later arg could take its percent signs for
    // place markers.
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(exists ? 1 : 0)
        .arg(link ? 1 : 0)
        .arg(device)
        .arg(inode)
        .arg(QString::fromLatin1(target.toUtf8().toPercentEncoding()));
}

FileIdentity FileIdentity::fromText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    FileIdentity id;
    if (parts.size() != 5)
        return id;
    bool ok[3] = {};
    id.exists = parts[0] == QLatin1String("1");
    id.link = parts[1] == QLatin1String("1");
    id.device = parts[2].toULongLong(&ok[0]);
    id.inode = parts[3].toULongLong(&ok[1]);
    id.target = QString::fromUtf8(QByteArray::fromPercentEncoding(parts[4].toLatin1()));
    ok[2] = !id.target.isEmpty();
    // One unreadable number or an empty target discards the whole record instead of keeping half
    // of it.
    id.known = ok[0] && ok[1] && ok[2];
    return id.known ? id : FileIdentity{};
}

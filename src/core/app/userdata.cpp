// SPDX-License-Identifier: GPL-3.0-or-later
#include "userdata.h"

#include "atomicsave.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace UserData {
namespace {

// Finds and prepares the private per-user folder and replaces files in one step. subfolder() makes
// the base folder and then the named one through ensurePrivateFolder(), which ends in
// checkFolder() for new and existing folders alike. Failures come back as false or an empty
// string, with a text in *error if the caller passed a pointer.
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString systemError()
{
    // errno must still be the one of the failed call, so call this before anything else that could
    // change it.
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool checkFolder(const QString& path, QString* error)
{
    struct stat st {};
    // lstat() looks at the link itself; stat() would follow it and the link test below could never
    // be true.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        setError(error, path + QStringLiteral(": ") + systemError());
        return false;
    }
    if (S_ISLNK(st.st_mode)) {
        setError(error, path + QStringLiteral(": is a symbolic link, not a folder of its own"));
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        setError(error, path + QStringLiteral(": not a folder"));
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        setError(error, path + QStringLiteral(": belongs to another user"));
        return false;
    }
    // Only bits for group and others matter here: 0755 & 077 is 055, so that folder is changed to
    // 0700, while 0700 is left alone.
    if ((st.st_mode & 077) != 0 && ::chmod(QFile::encodeName(path).constData(), 0700) != 0) {
        setError(error, path + QStringLiteral(": ") + systemError());
        return false;
    }
    return true;
}

} // namespace

QString folder()
{
    const QString override = qEnvironmentVariable("TAGLOOM_DATA_HOME");
    if (!override.isEmpty())
        return QDir::cleanPath(override);
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/Tagloom");
}

bool ensurePrivateFolder(const QString& path, QString* error)
{
    if (path.isEmpty()) {
        setError(error, QStringLiteral("no per-user data folder"));
        return false;
    }
    const QString clean = QDir::cleanPath(path);
    // exists() follows links and is false for a dangling one. The isSymLink() test sends that case
    // to checkFolder(), which refuses it.
    if (!QFileInfo(clean).exists() && !QFileInfo(clean).isSymLink()) {
        const QString parent = QFileInfo(clean).path();
        if (parent != clean && !QFileInfo::exists(parent) && !QDir().mkpath(parent)) {
            setError(error, parent + QStringLiteral(": cannot be made"));
            return false;
        }
        // EEXIST is no failure: the folder appeared after the test above, and checkFolder() judges
        // it like any other.
        if (::mkdir(QFile::encodeName(clean).constData(), 0700) != 0 && errno != EEXIST) {
            setError(error, clean + QStringLiteral(": ") + systemError());
            return false;
        }
    }
    return checkFolder(clean, error);
}

QString subfolder(const QString& name, QString* error)
{
    const QString base = folder();
    if (!ensurePrivateFolder(base, error))
        return QString();
    const QString path = base + QLatin1Char('/') + name;
    return ensurePrivateFolder(path, error) ? path : QString();
}

bool replaceFile(const QString& path, const QByteArray& bytes, QString* error)
{
    return replaceFile(path, QList<QByteArrayView>{QByteArrayView(bytes)}, error);
}

bool replaceFile(const QString& path, const QList<QByteArrayView>& pieces, QString* error)
{
    AtomicSave file(path, AtomicSave::Mode::Private);
    bool ok = file.begin();
    // A short write counts as failure and ends the loop, so commit() is reached only with every
    // piece written in full.
    for (qsizetype i = 0; ok && i < pieces.size(); ++i)
        ok = file.write(pieces[i].data(), pieces[i].size()) == pieces[i].size();
    if (ok && file.commit())
        return true;
    file.cancel();
    setError(error, path + QStringLiteral(": ") + file.errorText());
    return false;
}

} // namespace UserData

// SPDX-License-Identifier: GPL-3.0-or-later
#include "installedfiles.h"

#include "buildconfig.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Resolves shipped files and helper programs against two places, the executable's folder and an
// installed folder reached by a relative path from it. Names are appended directly to
// appDirectory, which is why it must end with "/".
QString below(const QString& appDirectory, const char* relative)
{
    return QDir::cleanPath(appDirectory + QLatin1String(relative));
}

} // namespace

namespace InstalledFiles {

QString installedDataFolder(const QString& appDirectory)
{
    return below(appDirectory, BuildConfig::PkgDataDirFromBinDir);
}

QString installedProgramFolder(const QString& appDirectory)
{
    return below(appDirectory, BuildConfig::PkgLibDirFromBinDir);
}

QString dataPath(const QString& appDirectory, const QString& name)
{
    const QString beside = appDirectory + name;
    if (QFileInfo::exists(beside))
        return beside;
    // cleanPath() drops a final "/", so one is added back here.
    const QString installed = installedDataFolder(appDirectory) + QLatin1Char('/') + name;
    return QFileInfo::exists(installed) ? installed : beside;
}

QString programPath(const QString& appDirectory, const QString& name)
{
    // Only a regular file counts: a folder of the same name falls through to the executable's
    // side.
    const QString installed = installedProgramFolder(appDirectory) + QLatin1Char('/') + name;
    return QFileInfo(installed).isFile() ? installed : appDirectory + name;
}

QStringList programFolders(const QString& appDirectory)
{
    return {installedProgramFolder(appDirectory), QDir::cleanPath(appDirectory)};
}

} // namespace InstalledFiles

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Where the program finds what it ships. Data (templates) is looked for beside the executable
// first, so the build tree works, then in the installed layout (share/tagloom); helper
// programs are looked for in the installed layout (lib/<arch>/tagloom) first, then beside the
// executable, because an installed executable's folder is bin/, shared with every other
// program of the system. The installed folders are found relative to the executable, so any
// prefix works.
namespace InstalledFiles {

// appDirectory ends with "/" (`AppDirectory`).
QString installedDataFolder(const QString& appDirectory);
QString installedProgramFolder(const QString& appDirectory);

// The shipped file or folder `name`: the first of the places that has it, else the one beside
// the executable (where the build tree keeps it, and what a message then names).
QString dataPath(const QString& appDirectory, const QString& name);
// The helper program `name`: the first of the places holding it as a file, else the one
// beside the executable.
QString programPath(const QString& appDirectory, const QString& name);
// The folders programPath looks in, in its order, without a final "/".
QStringList programFolders(const QString& appDirectory);

} // namespace InstalledFiles

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>

class Session;

// Files dragged onto the main window. Only local files open; a folder or any other kind of URL
// is left out, and a drop with nothing left is refused.
QStringList droppedFilesToOpen(const QList<QUrl>& urls);

// Opens each file as a recent-file entry opens its file, in the order given.
void openDroppedFiles(Session& s, const QStringList& paths);

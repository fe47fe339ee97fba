// SPDX-License-Identifier: GPL-3.0-or-later
#include "filedrop.h"

#include "opensave.h"

#include <QDir>
#include <QFileInfo>

QStringList droppedFilesToOpen(const QList<QUrl>& urls)
{
    QStringList files;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = QDir::cleanPath(url.toLocalFile());
        // A path that is gone by now still opens: the entry's message then says why it is empty.
        if (path.isEmpty() || QFileInfo(path).isDir())
            continue;
        files << path;
    }
    return files;
}

void openDroppedFiles(Session& s, const QStringList& paths)
{
    for (const QString& path : paths)
        openDroppedFile(s, path);
}

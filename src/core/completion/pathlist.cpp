// SPDX-License-Identifier: GPL-3.0-or-later
#include "pathlist.h"

#include "checking/pageattributes.h"
#include "checking/pagelinks.h"
#include "markup/attributetext.h"

#include <QDir>
#include <QDirIterator>
#include <QSet>
#include <QUrl>

// Lists completions for a link being typed, from the disk and from the page itself. The folder
// lookup splits the typed text at its last slash: the part before it picks the folder and returns
// unchanged in each result, while the part after it is dropped without filtering. The anchor
// lookup walks the page's attributes and keeps distinct values in page order.
QStringList relativePathsFor(const QString& pageFolder, const QString& typed, int cap)
{
    if (pageFolder.isEmpty() || typed.startsWith(u'/') || typed.contains(u':') || typed.startsWith(u'#'))
        return {};
    const int slash = int(typed.lastIndexOf(u'/'));
    // For "img/lo" the slash is at 3 and this is "img/"; without a slash it is empty and the
    // page's own folder is read.
    const QString folderPart = typed.left(slash + 1);
    // What is typed is a link: "my%20dir/" names the folder "my dir".
    const QDir folder(QDir(pageFolder).filePath(QUrl::fromPercentEncoding(folderPart.toUtf8())));
    QStringList files, folders;
    QDirIterator it(folder.path(), QDir::AllEntries | QDir::NoDotAndDotDot);
    // Skipped entries count too, so cap bounds the reads rather than the results.
    for (int read = 0; it.hasNext() && read < cap; ++read) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.fileName().startsWith(u'.'))
            continue;
        if (info.isDir())
            folders << folderPart + AttributeText::fileLink(info.fileName()) + u'/';
        else
            files << folderPart + AttributeText::fileLink(info.fileName());
    }
    folders.sort(Qt::CaseInsensitive);
    files.sort(Qt::CaseInsensitive);
    return folders + files;
}

QStringList pageAnchors(const QString& text, int cap)
{
    // The anchors the link checks accept, read through the attribute scan they use, so
    // comments and scripts hold none.
    QStringList out;
    QSet<QString> seen;
    PageAttributes::scan(text.toUtf8(), [&](const PageAttributes::Attribute& a) {
        if (out.size() >= cap || !a.hasValue || a.value.isEmpty())
            return;
        if (!namesAnchor(a))
            return;
        const QString value = QString::fromUtf8(a.value);
        if (!seen.contains(value)) {
            seen.insert(value);
            out << value;
        }
    });
    return out;
}

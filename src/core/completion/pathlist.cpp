// SPDX-License-Identifier: GPL-3.0-or-later
#include "pathlist.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>

QStringList relativePathsFor(const QString& pageFolder, const QString& typed, int cap)
{
    if (pageFolder.isEmpty() || typed.startsWith(u'/') || typed.contains(u':') || typed.startsWith(u'#'))
        return {};
    const int slash = int(typed.lastIndexOf(u'/'));
    const QString folderPart = typed.left(slash + 1);
    const QDir folder(QDir(pageFolder).filePath(folderPart));
    QStringList files, folders;
    QDirIterator it(folder.path(), QDir::AllEntries | QDir::NoDotAndDotDot);
    for (int read = 0; it.hasNext() && read < cap; ++read) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.fileName().startsWith(u'.'))
            continue;
        if (info.isDir())
            folders << folderPart + info.fileName() + u'/';
        else
            files << folderPart + info.fileName();
    }
    folders.sort(Qt::CaseInsensitive);
    files.sort(Qt::CaseInsensitive);
    return folders + files;
}

QStringList pageAnchors(const QString& text, int cap)
{
    // IDs of any element, and NAME of A elements (META and form controls have names too).
    static const QRegularExpression anchor(
        QStringLiteral(R"re((?:\sid|<a\s[^>]*?\bname)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>"']+)))re"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    QSet<QString> seen;
    for (auto it = anchor.globalMatch(text); it.hasNext() && out.size() < cap;) {
        const QRegularExpressionMatch m = it.next();
        const QString value = m.captured(1) + m.captured(2) + m.captured(3);
        if (!value.isEmpty() && !seen.contains(value)) {
            seen.insert(value);
            out << value;
        }
    }
    return out;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitefiles.h"

#include <QDirIterator>
#include <QFileInfo>

// Turns typed file patterns into regular expressions and lists the files below a folder whose
// names match them. siteFiles walks the tree, asks matches() about each file's bare name when
// patterns are given, and sorts the paths at the end.
FilePatterns::FilePatterns(const QString& patterns)
{
    static const QRegularExpression separators(QStringLiteral("[;,\\s]+"));
    for (const QString& p : patterns.split(separators, Qt::SkipEmptyParts)) {
        const QString glob = QRegularExpression::wildcardToRegularExpression(p, QRegularExpression::UnanchoredWildcardConversion);
        const bool htm = p.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
        // The anchors make the pattern cover the whole name: "*.htm" gains "l?" and so takes
        // "a.htm" and "a.html", but not "a.html.bak".
        m_patterns.push_back(QRegularExpression(QStringLiteral("\\A(?:%1)%2\\z").arg(glob, htm ? QStringLiteral("l?") : QString()),
                                                QRegularExpression::CaseInsensitiveOption));
    }
}

bool FilePatterns::matches(const QString& fileName) const
{
    // No patterns means no restriction, so blank input takes every file.
    if (m_patterns.isEmpty())
        return true;
    for (const QRegularExpression& re : m_patterns)
        if (re.match(fileName).hasMatch())
            return true;
    return false;
}

QStringList siteFiles(const QString& folder, const FilePatterns* patterns, const std::atomic<bool>* cancelled)
{
    QStringList files;
    // QDirIterator leaves out hidden entries without QDir::Hidden, folders included, and
    // does not descend through links to folders without FollowSymlinks.
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // Checked once per entry, so cancelling ends even a long walk soon.
        if (cancelled && cancelled->load(std::memory_order_relaxed))
            break;
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (!info.isFile())
            continue;
        if (patterns && !patterns->matches(info.fileName()))
            continue;
        files << QFileInfo(path).absoluteFilePath();
    }
    // The iterator promises no order; sorting makes the result repeatable, also for a cancelled,
    // partial list.
    files.sort();
    return files;
}

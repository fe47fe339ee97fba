// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <atomic>

// File patterns as the user types them: "*.htm;*.html;*.css;*.js" (";", "," or blanks between).
// They match a file's name without regard to case, and "*.htm" also takes ".html", as the
// open dialog's filters do.
class FilePatterns {
public:
    explicit FilePatterns(const QString& patterns);
    bool matches(const QString& fileName) const;
    bool isEmpty() const { return m_patterns.isEmpty(); }

    static QString defaultPatterns() { return QStringLiteral("*.htm;*.html;*.css;*.js"); }

private:
    QList<QRegularExpression> m_patterns;
};

// The files of a site folder: every regular file below it, hidden files and folders left out,
// links to folders not followed (a link can lead outside the site or round in a circle).
// Paths are absolute and sorted. Stops early, returning what it has, once *cancelled is set.
QStringList siteFiles(const QString& folder, const FilePatterns* patterns = nullptr,
                      const std::atomic<bool>* cancelled = nullptr);

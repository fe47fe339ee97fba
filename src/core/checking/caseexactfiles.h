// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QSet>
#include <QString>

// Finds the file a link path names, comparing letter case exactly the way a Linux web server
// does ("Image.GIF" is not "image.gif"), and, where only case differs, the file that is there.
// Folder listings are kept, so a site's worth of links reads each folder once.
class CaseExactFiles {
public:
    struct Found {
        bool exists = false;    // a file (or folder) by exactly that path
        bool otherCase = false; // none by exactly that path, but one differing only in case
        QString path;           // absolute, in its real case (when exists or otherCase)
        QString asWritten;      // otherCase: the link's path as it would name that file
    };

    // path: relative to folder, "/"-separated, percent-decoded; "." and ".." as written.
    Found find(const QString& folder, const QString& path);

private:
    struct Listing {
        QSet<QString> exact;
        QHash<QString, QString> folded; // case-folded name -> the name
    };
    const Listing& listing(const QString& folder);

    QHash<QString, Listing> m_listings;
};

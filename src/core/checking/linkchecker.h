// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "problem.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

class TextPositions;

// Tagloom's own checks of a page's links: every relative HREF, SRC, BACKGROUND and ACTION
// that names a file must name an existing file, with the exact letter case (Linux web
// servers tell "Image.GIF" from "image.gif"); every "#name" link needs a NAME or ID in the
// page; external links are listed, never fetched. Files are looked up from pageFolder (the
// page's folder; "" for an unsaved page, whose files are not checked).
class LinkChecker {
public:
    explicit LinkChecker(QString pageFolder);

    std::vector<Problem> check(const QByteArray& utf8, TextPositions& positions);

private:
    struct Link {
        QByteArray attribute;
        QString value;
        qsizetype start = 0;
        qsizetype length = 0;
    };
    struct FileLookup {
        bool exists = false;
        QString otherCase; // the link as it would name the existing file, when only case differs
    };

    void checkLink(const Link& link, const QSet<QString>& anchors, std::vector<Problem>& out,
                   TextPositions& positions);
    FileLookup lookUp(const QString& relativePath);
    const QStringList& entriesOf(const QString& folder);

    QString m_folder;
    QHash<QString, FileLookup> m_lookups;
    QHash<QString, QStringList> m_entries;
};

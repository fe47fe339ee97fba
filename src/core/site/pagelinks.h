// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSet>
#include <QString>

// The links and anchors of one page's HTML, read without building a document: tags outside
// comments and outside the text of SCRIPT and STYLE.
struct PageLink {
    QString value; // the attribute's value as written (entities &amp; decoded)
    int line = 1;
    int column = 1; // of the value's first character
};

struct PageLinks {
    QList<PageLink> links;  // HREF, SRC, BACKGROUND, ACTION and USEMAP values
    QSet<QString> anchors;  // NAME of A and MAP, and every ID
};

PageLinks readPageLinks(const QString& html);

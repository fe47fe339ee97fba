// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <vector>

// The links and anchors of a page as the colouring lexer reads it (PageAttributes), so the
// page checks and Check Site Links see the same links the editor colours as markup.
struct PageLink {
    QByteArray tag;       // as written: BASE's HREF is a link the checks treat apart
    QByteArray attribute; // as written
    QString value;        // trimmed, &amp; decoded
    qsizetype start = 0;  // byte offset of the value as written (inside the quotes)
    qsizetype length = 0; // in bytes
};

struct PageLinks {
    std::vector<PageLink> links; // HREF, SRC, BACKGROUND, ACTION and USEMAP values, in text order
    QSet<QString> anchors;       // every ID, and the NAME of A and MAP (a NAME elsewhere names a field)
};

PageLinks readPageLinks(const QByteArray& utf8);

namespace PageAttributes { struct Attribute; }
// Whether an attribute names an anchor of its page: any ID, or the NAME of A or MAP.
bool namesAnchor(const PageAttributes::Attribute& attribute);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "caseexactfiles.h"
#include "problem.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <vector>

class TextPositions;
struct PageLink;

// Tagloom's own checks of a page's links: every relative HREF, SRC, BACKGROUND, ACTION and
// USEMAP that names a file must name an existing file, with the exact letter case (Linux web
// servers tell "Image.GIF" from "image.gif"); every "#name" link needs a NAME or ID in the
// page; external links are listed, never fetched. Files are looked up from pageFolder (the
// page's folder; "" for an unsaved page, whose files are not checked).
class LinkChecker {
public:
    explicit LinkChecker(QString pageFolder);

    std::vector<Problem> check(const QByteArray& utf8, TextPositions& positions);

private:
    void checkLink(const PageLink& link, const QSet<QString>& anchors, std::vector<Problem>& out,
                   TextPositions& positions);

    QString m_folder;
    CaseExactFiles m_files;
};

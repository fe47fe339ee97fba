// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// One finding of the site's link check: a plain value a problems list can show and open.
struct LinkProblem {
    enum class Kind {
        NotFound,   // the target names no file
        WrongCase,  // a file has that name only in other letter case
        NoAnchor,   // the page exists but holds no such #name
        Orphan,     // a file no page links to (line and column 0)
        External,   // a link to another site, listed, never fetched
    };
    QString page;   // absolute path of the page (of the file, for orphans)
    int line = 0;   // from 1; 0 for orphans
    int column = 0; // from 1, in characters
    Kind kind = Kind::NotFound;
    QString target; // the link as written
    QString message;
    bool isError() const { return kind == Kind::NotFound || kind == Kind::WrongCase || kind == Kind::NoAnchor; }
    bool operator==(const LinkProblem&) const = default;
};

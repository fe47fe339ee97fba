// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "linkproblem.h"

#include <QHash>
#include <QString>
#include <atomic>

class CharsetGuesser;

struct LinkCheckResult {
    QList<LinkProblem> problems; // by page, line and column; orphans last
    int pages = 0;
    int links = 0;
    QString error; // the check could not run (no such folder)
    int errors() const;
};

// Check Site Links: every relative HREF, SRC, BACKGROUND, ACTION and USEMAP of every page of
// folder must name a file with exactly that letter case (and every #name an anchor of its
// page); files no page links to are orphans; links to other sites are listed, never fetched.
// Pages are read as Open reads them, with guesser (may be null) for undeclared encodings;
// openTexts: pages whose open window holds other text than the file (absolute path -> text).
LinkCheckResult checkSiteLinks(const QString& folder, const CharsetGuesser* guesser,
                               const QHash<QString, QString>& openTexts = {},
                               const std::atomic<bool>* cancelled = nullptr);

// "PAGE:LINE:COLUMN: error: MESSAGE", the page as shownPage.
QString linkErrorLine(const LinkProblem& problem, const QString& shownPage);

// `tagloom --check-links FOLDER`: prints each broken link to out, a failure to run to err;
// returns the exit status (0 all resolve, 1 one does not, 2 the check could not run).
int runCheckLinks(const QString& folder, const CharsetGuesser* guesser, FILE* out, FILE* err);

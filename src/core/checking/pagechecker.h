// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "htmlvalidator.h"
#include "problem.h"

#include <QByteArray>
#include <QString>

// One check of a page: the validator's findings (with the rules its DOCTYPE chooses) and the
// link checks, as problems in text order. It reads a copy of the text and changes nothing.
struct CheckInput {
    QByteArray utf8;   // the page's text as UTF-8
    QString pagePath;  // its file, "" for an unsaved page
};

struct CheckResult {
    bool ok = true;
    QString failure; // "could not check: <reason>" when the validator could not run
    std::vector<Problem> problems;
};

namespace PageChecker {

// The most problems one check lists; a last hint says when there were more.
constexpr int MaxProblems = 5000;
// The deepest nesting handed to the validator (see NestingDepth).
constexpr int MaxNesting = 20000;

// validator null: the link checks only.
CheckResult check(const CheckInput& input, HtmlValidator* validator);

// Whether the text declares a DOCTYPE (looked for near its start, where one must stand).
bool declaresDoctype(const QByteArray& utf8);

} // namespace PageChecker

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

// One thing a check found in a page: where it is (as the editor shows it, and as offsets of
// the checked text), how bad it is and what it says.
struct Problem {
    enum class Kind { Error, Warning, Hint };
    Kind kind = Kind::Warning;
    int line = 1;   // from 1
    int column = 1; // from 1, in characters of the line
    // The marked stretch of the text: UTF-16 offsets (the EditBuffer's) and UTF-8 bytes (the
    // edit control's), both from the start of the checked text.
    int offset = 0;
    int length = 0;
    qsizetype byteStart = 0;
    qsizetype byteLength = 0;
    QString message;
    QString code; // tidy's message key ("MISSING_ENDTAG_FOR"), or one of the link checks' own
};

// "error", "warning" or "hint".
QString problemKindName(Problem::Kind kind);

struct ProblemCounts {
    int errors = 0;
    int warnings = 0;
    int hints = 0;
};
ProblemCounts countProblems(const std::vector<Problem>& problems);

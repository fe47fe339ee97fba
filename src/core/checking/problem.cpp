// SPDX-License-Identifier: GPL-3.0-or-later
#include "problem.h"

// Gives each problem kind its word and tallies a list of problems by kind, where whatever is
// neither an error nor a warning falls to the hints in both functions.
QString problemKindName(Problem::Kind kind)
{
    switch (kind) {
    case Problem::Kind::Error:
        return QStringLiteral("error");
    case Problem::Kind::Warning:
        return QStringLiteral("warning");
    case Problem::Kind::Hint:
        break;
    }
    // Standing after the switch, this also answers for a value outside the enum.
    return QStringLiteral("hint");
}

ProblemCounts countProblems(const std::vector<Problem>& problems)
{
    ProblemCounts counts;
    for (const Problem& p : problems) {
        if (p.kind == Problem::Kind::Error)
            ++counts.errors;
        else if (p.kind == Problem::Kind::Warning)
            ++counts.warnings;
        else
            ++counts.hints;
    }
    return counts;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tagcontext.h"

#include <vector>

// What folds by element: an element whose start tag and end lie on different lines, a
// comment, a SCRIPT or STYLE block. Offsets count from the view's bytes.
namespace FoldRanges {

// Marks a fold that ends beyond what was looked at: it does end later than its line.
inline constexpr qsizetype EndsBeyond = -2;

// A fold: the "<" that starts it and its end; both -1 for none.
struct Fold {
    qsizetype start = -1;
    qsizetype end = -1;
    bool isNone() const { return start < 0; }
};

// For each line [lineStarts[i], lineStarts[i + 1]), the first element or comment that
// starts on it and ends on a later line; its end is EndsBeyond when that lies beyond
// `limits.bound` of the lines. Looks at the lines and a bounded stretch around them only.
std::vector<Fold> foldsOf(const TextView& text, const std::vector<qsizetype>& lineStarts,
                          const TagLimits& limits = {});

// Where the element whose start tag (or the comment that) begins at `start` ends: behind
// its end tag, or where an end tag left out is implied. Scans forward no further than
// `limit` bytes and stores only the elements open inside it; -1 when its end is not found.
qsizetype endOf(const TextView& text, qsizetype start, qsizetype limit);

} // namespace FoldRanges

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tagskimmer.h"

namespace TagSkimmer {

// Calls through std::function for each tag; long scans use skimWith() directly instead.
qsizetype skim(const char* p, qsizetype from, qsizetype to, const std::function<bool(const TagToken&)>& onTag)
{
    return skimWith(p, from, to, onTag);
}

} // namespace TagSkimmer

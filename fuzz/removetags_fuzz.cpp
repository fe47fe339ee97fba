// SPDX-License-Identifier: GPL-3.0-or-later
// Remove Tags: every complete tag goes (up to the limit), and nothing else does.
#include "fuzzinput.h"

#include "markup/removetags.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const RemoveTagsResult r = removeTags(text);
    FUZZ_CHECK(r.removed >= 0 && r.removed <= RemoveTagsLimit);
    FUZZ_CHECK(r.text.size() <= text.size());
    // Each tag cut out takes at least its "<" and its ">".
    FUZZ_CHECK(r.text.count(QLatin1Char('<')) <= text.count(QLatin1Char('<')) - r.removed);
    FUZZ_CHECK(r.text.count(QLatin1Char('>')) <= text.count(QLatin1Char('>')) - r.removed);
    if (!r.tooLarge) {
        // A "<" left behind has no ">" after it.
        const qsizetype open = r.text.indexOf(QLatin1Char('<'));
        FUZZ_CHECK(open < 0 || r.text.indexOf(QLatin1Char('>'), open) < 0);
    }
    return 0;
}

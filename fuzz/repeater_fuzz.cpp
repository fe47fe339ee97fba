// SPDX-License-Identifier: GPL-3.0-or-later
// The repeater's Set: the sample's two parts come from its beginning and its end (they may
// share the "<" of the first "</" when no ">" stands before it).
#include "fuzzinput.h"

#include "markup/repeater.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString sample = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const RepeaterParse parse = parseRepeaterSample(sample);
    FUZZ_CHECK(parse.sample.has_value() != !parse.error.isEmpty());
    if (parse.sample) {
        FUZZ_CHECK(sample.startsWith(parse.sample->opening));
        FUZZ_CHECK(sample.endsWith(parse.sample->closing));
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Modified CAPS: the selection word by word in sized capitals.
#include "fuzzinput.h"

#include "markup/modifiedcaps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int level = 5 + data[0] % 3;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString caps = modifiedCaps(text, level);
    FUZZ_CHECK(text.isEmpty() || !caps.isEmpty());
    return 0;
}

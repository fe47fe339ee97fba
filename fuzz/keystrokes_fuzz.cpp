// SPDX-License-Identifier: GPL-3.0-or-later
// The keystroke notation parser: every modifier pressed is released, in reverse order.
#include "fuzzinput.h"

#include "external/keystrokes.h"

// Replays the parsed key actions against a stack of held keys; notation the parser refuses passes
// without further checks.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString notation = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<KeySequence> keys = parseKeystrokes(notation);
    if (!keys)
        return 0;
    QStringList held;
    for (const KeyAction& k : *keys) {
        if (k.kind == KeyAction::Down)
            held << k.key;
        else if (k.kind == KeyAction::Up) {
            // After Down A, Down B, only Up B passes; emptiness is tested first because last()
            // needs an element.
            FUZZ_CHECK(!held.isEmpty() && held.last() == k.key);
            held.removeLast();
        }
    }
    // Catches a Down that never got its Up, which the loop lets through.
    FUZZ_CHECK(held.isEmpty());
    (void)describeKeys(*keys);
    return 0;
}

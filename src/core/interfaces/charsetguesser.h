// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Guesses the encoding of bytes that are not UTF-8 and declare none (the platform's
// charset detector; tests give fixed answers).
class CharsetGuesser {
public:
    virtual ~CharsetGuesser() = default;
    // The detector's name for the encoding ("SHIFT_JIS", "WINDOWS-1251"), or empty.
    virtual QByteArray guess(QByteArrayView bytes) const = 0;
};

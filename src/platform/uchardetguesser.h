// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/charsetguesser.h"

// The charset detector of uchardet, which tells the single-byte code pages and the East
// Asian encodings apart by their byte statistics.
class UchardetGuesser : public CharsetGuesser {
public:
    QByteArray guess(QByteArrayView bytes) const override;
};

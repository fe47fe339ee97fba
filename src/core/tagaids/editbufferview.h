// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tagcontext.h"

#include <QByteArray>
#include <QString>

class EditBuffer;

// The bytes an aid needs around a point of an EditBuffer, as UTF-8, with the mapping
// between the buffer's offsets (UTF-16 code units) and the bytes' offsets.
class EditBufferView {
public:
    // The stretch of `buffer` around `offset` that TagContext reads with `limits`; a
    // UTF-16 code unit is at least one byte, so as many units are enough.
    EditBufferView(const EditBuffer& buffer, int offset, const TagLimits& limits = {});

    TextView view() const { return {m_bytes.constData(), m_bytes.size(), m_first == 0, m_endsText}; }
    qsizetype byteOf(int offset) const;
    int offsetOf(qsizetype byte) const;

private:
    int m_first = 0;          // buffer offset of the first byte
    QString m_units;
    QByteArray m_bytes;
    bool m_endsText = true;
};

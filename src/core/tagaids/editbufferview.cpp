// SPDX-License-Identifier: GPL-3.0-or-later
#include "editbufferview.h"

#include "interfaces/editbuffer.h"

#include <algorithm>

// Copies a stretch of the buffer around an offset, keeps it both as UTF-16 units and as UTF-8
// bytes, and converts offsets between the two. Both conversions clamp to the stretch, so a
// position outside it maps to its nearer end. Being a copy, the view does not follow later changes
// of the buffer.
EditBufferView::EditBufferView(const EditBuffer& buffer, int offset, const TagLimits& limits)
{
    const int length = buffer.length();
    offset = std::clamp(offset, 0, length);
    const qsizetype before = limits.bound + limits.lookBack;
    m_first = int(std::max<qsizetype>(0, offset - before));
    const int last = int(std::min<qsizetype>(length, qsizetype(offset) + limits.bound));
    m_units = buffer.textRange(m_first, last - m_first);
    // A cut inside a surrogate pair loses that character at the edge: the stretch is
    // still longer than the bound needs.
    m_first = last - int(m_units.size());
    m_endsText = last == length;
    m_bytes = m_units.toUtf8();
}

qsizetype EditBufferView::byteOf(int offset) const
{
    const int n = std::clamp(offset - m_first, 0, int(m_units.size()));
    qsizetype bytes = 0;
    for (int i = 0; i < n; ++i) {
        const char16_t u = m_units.at(i).unicode();
        if (u < 0x80)
            bytes += 1;
        else if (u < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(m_units.at(i + 1).unicode())) {
            bytes += 4;
            ++i;
        } else
            bytes += 3;
    }
    return bytes;
}

int EditBufferView::offsetOf(qsizetype byte) const
{
    byte = std::clamp<qsizetype>(byte, 0, m_bytes.size());
    int units = 0;
    for (qsizetype i = 0; i < byte; ++i) {
        const auto c = static_cast<unsigned char>(m_bytes[i]);
        // Continuation bytes add nothing, so a byte offset inside a character maps to the end of
        // that character.
        if ((c & 0xC0) == 0x80)
            continue;
        // Four-byte characters are surrogate pairs in the buffer and count as two units.
        units += c >= 0xF0 ? 2 : 1;
    }
    return m_first + units;
}

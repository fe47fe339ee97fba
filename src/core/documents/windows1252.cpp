// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows1252.h"

#include <array>

namespace Windows1252 {

namespace {

// Characters of the bytes 0x80-0x9F; the undefined ones map to the C1 control of their value.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

// The other functions here build on this mapping. Only 0x80-0x9F goes through the table, so 0x85
// takes entry 5, 0x2026; other bytes equal their character.
char16_t characterOf(unsigned char b) { return b >= 0x80 && b < 0xA0 ? HighControls[b - 0x80] : char16_t(b); }

int byteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // The table is searched backwards from character to byte: 0x2026 is found at index 5 and gives
    // 0x85. U+0085 is not in the table and gives -1.
    for (int i = 0; i < 32; ++i)
        if (HighControls[i] == c)
            return 0x80 + i;
    return -1;
}

// Three bytes are the maximum, as no table entry needs a surrogate pair.
int utf8Length(unsigned char b)
{
    const char16_t c = characterOf(b);
    return c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
}

// The caller provides utf8Length(b) bytes of room; no terminator is written. Byte 0x80 is 0x20AC
// and becomes E2 82 AC.
char* writeUtf8(char* o, unsigned char b)
{
    const char16_t c = characterOf(b);
    if (c < 0x80) {
        *o++ = char(c);
    } else if (c < 0x800) {
        *o++ = char(0xC0 | (c >> 6));
        *o++ = char(0x80 | (c & 0x3F));
    } else {
        *o++ = char(0xE0 | (c >> 12));
        *o++ = char(0x80 | ((c >> 6) & 0x3F));
        *o++ = char(0x80 | (c & 0x3F));
    }
    return o;
}

} // namespace Windows1252

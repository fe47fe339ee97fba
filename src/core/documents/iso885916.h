// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// ISO-8859-16 (South-Eastern European), which neither Qt's converters nor ICU's data hold.
// Bytes below 0xA0 are the characters of their value.
namespace Iso885916 {

// The character of a byte.
char16_t characterOf(unsigned char byte);
// The byte of a character, or -1 when the code page has none.
int byteOf(char16_t character);

} // namespace Iso885916

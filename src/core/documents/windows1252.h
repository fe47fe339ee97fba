// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// Windows-1252 with a reversible mapping: the five bytes the code page leaves undefined
// stand for the C1 controls of their value, so every byte has a character and back.
namespace Windows1252 {

// The character of a byte.
char16_t characterOf(unsigned char byte);
// The byte of a character, or -1 when the code page has none.
int byteOf(char16_t character);
// How many UTF-8 bytes the character of a byte takes.
int utf8Length(unsigned char byte);
// Writes the character of a byte as UTF-8 at out and returns the end.
char* writeUtf8(char* out, unsigned char byte);

} // namespace Windows1252

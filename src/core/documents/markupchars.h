// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ASCII character classes the lexers (HTML, CSS, JavaScript) and the tag skimmer share,
// so that all of them read names, blanks and digits alike. Bytes of 0x80 and up are none of
// these: only ASCII bytes carry structure.
namespace MarkupChars {

inline bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
inline bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }
// A character of a tag or attribute name after its first letter.
inline bool isTagNameChar(char c) { return isLetter(c) || isDigit(c) || c == '-' || c == '_' || c == ':' || c == '.'; }
inline char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

} // namespace MarkupChars

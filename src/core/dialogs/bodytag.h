// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

// Reading and rewriting the attributes of a page's BODY tag.
//
// The tag runs from the first "<BODY" (any case) to the first ">" after it; a "<" before
// that ">" means the tag was left open. Inside it an
// attribute is a name that follows white space (blank, tab or line break), optionally "="
// and a value: double- or single-quoted (a quote left open runs to the end of the tag) or
// unquoted up to the next white space. Everything that is changed lies inside the tag.
namespace BodyTag {

struct Location {
    int start = -1;  // offset of "<", -1 without a "<BODY"
    int end = -1;    // offset of ">", -1 when no ">" follows
    bool found() const { return start >= 0; }
    bool closed() const { return end >= 0; }
    int length() const { return end - start + 1; }
};
Location find(const QString& text);

struct Attribute {
    QString name;
    int nameStart = 0;  // offsets in the tag text
    int end = 0;        // just past the value (and its closing quote)
    QString value;      // without the quotes
};
// The attributes of a tag text that starts with "<BODY".
std::vector<Attribute> attributes(const QString& tag);
// The first attribute of that name (any case), if any.
std::optional<Attribute> attribute(const QString& tag, const QString& name);

// The boxes of the Background dialog: BGCOLOR, TEXT, LINK, ALINK, VLINK, then BACKGROUND.
struct Values {
    std::array<QString, 5> colors;
    QString image;
};
inline const std::array<const char*, 5> ColorAttributes{"BGCOLOR", "TEXT", "LINK", "ALINK", "VLINK"};

// The boxes as read from the tag: colours in upper case without "#", the image as written.
Values read(const QString& tag);
// The tag with every attribute of the boxes replaced, added after the tag name or (for an
// empty box) removed, then runs of blanks closed up and "BODY >" made "BODY>".
// A colour box gets "#" in front unless it names a colour ("white").
QString rewrite(const QString& tag, const Values& values);

} // namespace BodyTag

// The colour value (red in the low byte) of six hexadecimal digits, red first; nothing
// when the text is not six hexadecimal digits.
std::optional<int> HexTripletToColor(const QString& text);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <span>

// What the editor knows of each HTML element: one table that auto-close, the matching tag,
// folding and completion all read. Names are lower case; lookups ignore case.
struct ElementFacts {
    const char* name;
    bool isVoid;          // has no content and no end tag (<BR>, <IMG>)
    bool optionalEnd;     // its end tag may be left out (<P>, <LI>, <TD>)
    bool rawText;         // its content is text up to its own end tag (<SCRIPT>, <STYLE>)
    bool block;           // starts a block of its own in the default rendering
    bool closesParagraph; // its start tag ends an open <P>
    bool obsolete;        // no longer in the HTML standard, still met in pages
};

namespace Elements {

// Every known element, sorted by name.
std::span<const ElementFacts> all();
// The facts of an element by name in any letter case; null for an unknown name.
const ElementFacts* find(QByteArrayView name);
// Whether the start tag of `incoming` ends the open element `open` whose end tag is
// optional (<LI> ends an open <LI>, a block ends a <P>, <TR> ends a <TD>).
bool startEndsOpen(QByteArrayView open, QByteArrayView incoming);
// Whether two names are the same element (letter case aside).
bool sameName(QByteArrayView a, QByteArrayView b);

} // namespace Elements

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tagcontext.h"

#include <QByteArray>

// What the editor adds as the user types a tag: the end tag after a start tag's ">", the
// name and ">" after "</". Offsets count from the view's bytes.
struct TagInsertion {
    qsizetype at = -1;     // where `text` goes; -1 for nothing
    QByteArray text;
    qsizetype caret = -1;  // where the caret stands afterwards
    bool isNone() const { return at < 0; }
};

namespace TagTyping {

// The caret stands behind a ">" just typed. When it ends a start tag of an element that
// takes an end tag and has none yet, that end tag in the letter case of the typed name,
// the caret staying in front of it. Nothing for void elements, "/>", a ">" inside a
// comment, SCRIPT or STYLE text, an attribute value, a DOCTYPE or processing instruction,
// nor when the end tag is already there (the partner of this tag, with no element of the
// same name around it left without one).
TagInsertion afterGreaterThan(const TextView& text, qsizetype caret, const TagLimits& limits = {});

// The caret stands behind a "</" just typed in text or raw text: the innermost open
// element's name as its start tag spells it and ">", the caret behind them. Nothing when
// a name or ">" already follows, or that element has its end tag already.
TagInsertion afterSlash(const TextView& text, qsizetype caret, const TagLimits& limits = {});

} // namespace TagTyping

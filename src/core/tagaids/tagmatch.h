// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tagcontext.h"

// The tag at the caret and its partner: the end tag of a start tag, the start tag of an
// end tag. Offsets count from the view's bytes.
struct TagMatch {
    enum Kind {
        NoTag,    // the caret is in no tag
        Unknown,  // the partner may lie beyond the bound: say nothing
        Paired,   // `partner` is the other tag
        Implied,  // a start tag whose end tag is left out, as HTML allows: it ends at `end`
        Unpaired, // a start tag without its due end tag, or an end tag that closes nothing
        Single,   // a void element or "/>"
    };
    Kind kind = NoTag;
    TagToken tag;
    TagToken partner;
    qsizetype end = -1;
    bool operator==(const TagMatch& o) const;
};

TagMatch findTagMatch(const TagContext& context, qsizetype caret);
// Through the stages of the limits: the first answer that is not Unknown.
TagMatch findTagMatch(const TextView& text, qsizetype caret, const TagLimits& limits = {});

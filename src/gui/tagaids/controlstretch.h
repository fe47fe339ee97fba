// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tagaids/tagcontext.h"

class QsciScintillaBase;

// The control's bytes that the tag aids read around a position, without a copy: valid
// until the text next changes. Offsets of the view count from `from`.
struct ControlStretch {
    TextView view;
    long from = 0;

    static ControlStretch around(QsciScintillaBase* editor, long position, const TagLimits& limits = {});
};

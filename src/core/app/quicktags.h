// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class Session;

constexpr int QuickTagCount = 10;

struct QuickTag {
    QString caption;
    QString tooltip;
    QString open;
    QString close;
};

// `Thebutton2`(k), k = 0..9.
QuickTag quickTag(int k);

// What the toolbar needs of its window: moving the keyboard focus to `Utility`.
struct ToolbarFocus {
    std::function<void()> focusUtility;
};

// Click on `Thebutton2`(k): the tag pair around the active document's selection, or
// at its caret with the caret between the tags. The modified flag is left alone.
void runQuickTag(Session& session, int k);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolbarlayout.h"

// Places images 0 to 14 and then the quick tags from the left, and images 15 and 16 from the right
// edge.
ToolbarLayout computeToolbarLayout(int screenWidth)
{
    ToolbarLayout t;
    t.imageWidth.fill(360);
    t.imageWidth[16] = 375;
    t.quickTagWidth = {330, 330, 330, 300, 405, 270, 270, 270, 270, 270};

    t.imageLeft[0] = 60;
    for (int i = 1; i <= 14; ++i)
        t.imageLeft[i] = t.imageLeft[i - 1] + t.imageWidth[i - 1];
    // 60 + 15 * 360 + 120 puts the first quick tag at 5580.
    t.quickTagLeft[0] = t.imageLeft[14] + t.imageWidth[14] + 120;
    for (int i = 1; i < ToolbarLayout::QuickTagCount; ++i)
        t.quickTagLeft[i] = t.quickTagLeft[i - 1] + t.quickTagWidth[i - 1];
    t.imageLeft[15] = screenWidth - 420;
    t.imageLeft[16] = t.imageLeft[15] - t.imageWidth[16];
    return t;
}

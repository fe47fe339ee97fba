// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// Where the toolbar strip's controls sit, in twips, for a screen of the given width.
struct ToolbarLayout {
    static constexpr int ImageCount = 17;
    static constexpr int QuickTagCount = 10;
    static constexpr int ImageTop = 30;
    static constexpr int ImageHeight = 330;
    static constexpr int QuickTagTop = 45;
    static constexpr int QuickTagHeight = 315;
    static constexpr int StripHeight = ImageHeight + 105;

    std::array<int, ImageCount> imageLeft{};
    std::array<int, ImageCount> imageWidth{};
    std::array<int, QuickTagCount> quickTagLeft{};
    std::array<int, QuickTagCount> quickTagWidth{};
};

ToolbarLayout computeToolbarLayout(int screenWidthTwips);

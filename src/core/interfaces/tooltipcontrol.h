// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The toolbar's tooltip as the menus and commands that hide it see it.
class TooltipControl {
public:
    virtual ~TooltipControl() = default;
    // Stops the tooltip's show timer and hides it.
    virtual void hide() = 0;
};

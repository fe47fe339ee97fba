// SPDX-License-Identifier: GPL-3.0-or-later
#include "contextmenu.h"

#include "session.h"

// Opens on a right-button release while PopupEnabled is exactly 1.
bool contextMenuOpensOn(const Session& session, MouseButton button)
{
    return button == MouseButton::Right && session.PopupEnabled == 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

// Keys a Linux desktop user reaches for, added as second shortcuts of menu entries. Each key
// is one the menu table leaves free; the menus keep showing the entry's own key (or none).
struct SecondShortcut {
    QString entry; // objectName of the menu entry it runs
    QString key;   // QKeySequence text
};

const std::vector<SecondShortcut>& secondShortcuts();

// The key that runs the Search dialog's Find Next again from the document (runFindNextAgain).
inline constexpr char FindNextAgainKey[] = "F3";

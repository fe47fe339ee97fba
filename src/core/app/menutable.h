// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

// One row of the main window's menu tree: the single declaration the gui builds its
// menus and actions from.
struct MenuEntry {
    QString name;      // objectName; "-" for a separator
    QString parent;    // objectName of the menu it sits in; "" for a title of the menu bar
    QString caption;   // with "&" marking the access key
    QString shortcut;  // QKeySequence text ("Ctrl+S", "F7", "Shift+Del"), or ""
    bool enabled = true;
    bool visible = true;
    bool isSeparator() const { return name == QLatin1String("-"); }
};

// Every entry in menu order, titles before their entries, submenus before their entries.
const std::vector<MenuEntry>& menuTable();

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

class Session;

// What the toolbar images do: image i runs the command of a menu entry, by name, except
// "Rotate Windows", which is the toolbar's own.
struct ToolbarImageEntry {
    const char* tooltip;
    const char* command;  // "" for Rotate Windows
};

constexpr int RotateWindowsImage = 12;

constexpr int ToolbarImageCount = 17;

// The entry of image 0..16.
const ToolbarImageEntry& toolbarImage(int index);

// A context-menu entry and the menu entry whose command it runs.
struct ContextEntry {
    const char* entry;
    const char* command;
};
const std::vector<ContextEntry>& contextEntries();

// The active document's window (through the table) goes behind the other child windows.
void rotateWindows(Session& session);

// Installs `Thebutton`(0..16), `Thebutton2`(0..9), the context entries and the tooltip.
void registerToolbarCommands(Session& session);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "secondshortcuts.h"

// Supplies the fixed list pairing menu entries with extra keys, built on the first call and
// returned by reference from then on.
const std::vector<SecondShortcut>& secondShortcuts()
{
    static const std::vector<SecondShortcut> table = {
        {"mnuNew", "Ctrl+N"},          {"mnuOpen", "Ctrl+O"},   {"mnuCloseForm", "Ctrl+W"}, {"mnuExit", "Ctrl+Q"},
        {"mnuSaveas", "Ctrl+Shift+S"}, {"mnuSearch", "Ctrl+F"}, {"mnuItalic", "Ctrl+I"},    {"mnuUnderline", "Ctrl+U"},
    };
    return table;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "clearbakwindow.h"

#include "companionmain.h"

// Runs a ClearbakWindow through runCompanion and passes a file given to the callback to openFile.
int main(int argc, char** argv)
{
    return runCompanion<ClearbakWindow>(argc, argv, "clearbak", "Transparent GIFs",
                                        [](ClearbakWindow& w, const QString& file) { w.openFile(file); });
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "mapmarkwindow.h"

#include "companionmain.h"

// Starts the Imagemap Tool through runCompanion, with a callback that opens a given file as the
// picture.
int main(int argc, char** argv)
{
    return runCompanion<MapmarkWindow>(argc, argv, "mapmark", "Imagemap Tool",
                                       [](MapmarkWindow& w, const QString& file) { w.openImage(file); });
}

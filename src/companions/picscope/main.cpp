// SPDX-License-Identifier: GPL-3.0-or-later
#include "picscopewindow.h"

#include "companionmain.h"

#include <QFileInfo>

// Starts the picture viewer through runCompanion, handing it a lambda that opens a path: a
// directory goes to openFolder, everything else, a path that does not exist included, to openFile.
int main(int argc, char** argv)
{
    return runCompanion<PicscopeWindow>(argc, argv, "picscope", "Graphics Viewer",
                                        [](PicscopeWindow& w, const QString& path) {
                                            if (QFileInfo(path).isDir())
                                                w.openFolder(path);
                                            else
                                                w.openFile(path);
                                        });
}

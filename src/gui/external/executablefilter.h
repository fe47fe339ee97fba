// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFileDialog;
class QString;

// A program filter ("*.exe") in a file dialog shows the executable files of any name, as
// programs on Linux carry no extension. Returns whether the filter was one.
bool applyExecutableFilter(QFileDialog& dialog, const QString& filter);

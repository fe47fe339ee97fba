// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QMainWindow;

// Adds the Help menu every companion program has: "&Help" (F1) shows helpText as plain
// text in a window of its own, "&About" names the program.
void addHelpMenu(QMainWindow* window, const QString& programTitle, const QString& helpText);

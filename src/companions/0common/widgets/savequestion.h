// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// True when path does not exist yet or the person agrees to replace it.
bool confirmOverwrite(QWidget* parent, const QString& path);

// True when the person agrees to drop unsaved work; question names what would be lost.
bool confirmDiscard(QWidget* parent, const QString& title, const QString& question);

// Shows a message box with the warning icon and plain text.
void showError(QWidget* parent, const QString& title, const QString& text);

// The save dialog; the overwrite question is ours (confirmOverwrite), asked once.
// Returns an empty string when cancelled or declined.
QString askSavePath(QWidget* parent, const QString& caption, const QString& suggested, const QString& filter);

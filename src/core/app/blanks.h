// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The text without its leading and trailing blanks (spaces only; tabs and line ends stay),
// as the commands that test or trim entries mean it.
QString trimBlanks(const QString& text);

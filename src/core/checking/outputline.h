// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A file name or message as a part of one printed line: each control character (a line end
// in a link or a file name, a tab, an escape) shows as a C escape, so that what a page or a
// file name holds can never start a line of its own that reads as another problem.
QString oneLinePart(const QString& text);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Session;

namespace PageModels {
constexpr int Count = 5;
// The title of a model's page ("Menu Link").
QString title(int index);
// The model's text: an empty first line, then its lines joined by CR LF (no line end after
// the last).
QString text(int index);
} // namespace PageModels

// Inserts page model index (0 to 4) at the caret of the active document, wrapped in a page
// skeleton when the document holds nothing but blanks.
void InsertPageModel(Session& s, qint16 index);

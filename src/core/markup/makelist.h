// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class EditBuffer;
class Session;

// The list for a selection: every non-empty line becomes "<LI> " + line, and the items
// stand between "<opening> " and "</closing>", each on a line of its own. Lines end at CR
// (with the LF behind it); a lone LF stays inside its line. A selection without items
// gives the two tags with one empty line between them.
QString composeList(const QString& selected, const QString& opening, const QString& closing);

// Replaces the selection of the active child's text box with its list; does nothing when
// there is no such box. No selection test, and the modified flag is not touched.
void MakeList(Session& session, const QString& opening, const QString& closing);

// A List submenu entry: the selection test when asked, then MakeList.
void runListCommand(Session& session, const QString& opening, const QString& closing, bool selectionTest);

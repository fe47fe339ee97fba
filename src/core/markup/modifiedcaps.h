// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Session;

// The selection in upper case, word by word: each word's first character one size larger
// than the rest, every group followed by one space. level is 5, 6 or 7: the first character
// gets SIZE=level and the rest SIZE=level-1. Only the space character separates words; a
// run of spaces counts as one, and a leading space gives an empty group first.
// Characters are whole: a letter outside the basic plane or with combining marks is never split.
QString modifiedCaps(const QString& selected, int level);

// `mnuModCapSub`(index): the selection test, then the selection replaced by modifiedCaps
// at level index + 5. The modified flag is not touched.
void runModifiedCapsCommand(Session& session, int index);

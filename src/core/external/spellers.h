// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interfaces/commondialog.h"

#include <QString>

class Session;

// Whether `SpellerPath` names a program: not blank, and not the "NOT SPEC..." placeholder.
bool spellerPathSet(const QString& spellerPath);

// Tools > MS Word Speller: the whole text through the clipboard into "Word.Basic" and back.
void runWordSpeller(Session& session);
// Tools > Other Speller.
void runOtherSpeller(Session& session);
// Tools > Select Speller.
void runSelectSpeller(Session& session);

// The main window's `dialogcontrol2`, used to pick the speller.
struct SpellerState {
    CommonDialog dialogcontrol2;
};

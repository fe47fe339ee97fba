// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Session;

// Edit > Expand Abbreviation (Ctrl+Shift+E): the abbreviation just before the caret in the
// active document becomes the markup it stands for, as one undo step, with the caret in its
// first empty place. A selection, or text before the caret that is no abbreviation, beeps
// and changes nothing.
void runExpandAbbreviation(Session& session);

void registerCompletionCommands(Session& session);

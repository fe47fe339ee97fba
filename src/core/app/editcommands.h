// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Session;

// The Edit menu's own entries: its opening rule, Undo, Cut, Copy, Paste and Select All.
// Undo, Cut, Copy and Paste act on the control that has the keyboard focus; the opening
// rule and Select All on the text box of the main window's active child.

// Click of the `mnuEdit` title: the states of Undo, Cut, Copy and Paste, which hold until
// the menu opens again, and the tooltip hidden.
void runEditMenuOpened(Session& session);
void runUndo(Session& session);
void runCut(Session& session);
void runCopy(Session& session);
void runPaste(Session& session);
void runSelectAll(Session& session);

// The text box's own Ctrl+Z, Ctrl+X, Ctrl+C and Ctrl+V. An entry's shortcut runs its command
// only while the entry is enabled; while it is off the key reaches the focused text box,
// which undoes, cuts, copies or pastes as a text box does.
enum class EditKey { Undo, Cut, Copy, Paste };
void runTextBoxEditKey(Session& session, EditKey key);

// Installs the entries above, the toolbar images Cut/Copy/Paste and the context entries.
void registerEditCommands(Session& session);

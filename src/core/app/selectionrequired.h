// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class EditBuffer;
class Session;

// The selection test of the commands that need selected text. It looks at the text box of
// the main window's active child window (not at the document table). When that box has a
// selection, it is returned. When the selection is empty, no child window is active, or the
// active child has no text box (the frames designer), the select-text message shows and
// null is returned: the caller then does nothing else.
EditBuffer* SelectionRequired(Session& session);

// The text of the select-text message and its title.
inline constexpr const char* SelectTextPrompt = "Please select (highlight) the text first.";
inline constexpr const char* SelectTextTitle = "Tagloom";

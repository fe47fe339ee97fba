// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tagcontext.h"

class EditBuffer;
class Session;

// The Edit menu's tag commands, on the text box of the active child window. Each returns
// false when it has nothing to act on (the command then beeps); none changes a byte when
// it fails.
namespace TagCommands {

// With the caret in a start or end tag: the caret to the other tag's "<" (or to where an
// element whose end tag is left out ends).
bool goToMatchingTag(EditBuffer& buffer, const TagLimits& limits = {});
// Selects the content of the innermost element around the selection; when that is
// already selected, the whole element; then its parent's content, and so on outwards.
bool selectElement(EditBuffer& buffer, const TagLimits& limits = {});
// Removes the start and end tag of the innermost element around the caret, keeping its
// content, as one undo step; the caret stays with the text it was in.
bool removeEnclosingTags(EditBuffer& buffer, const TagLimits& limits = {});

void runGoToMatchingTag(Session& session);
void runSelectElement(Session& session);
void runRemoveEnclosingTags(Session& session);

} // namespace TagCommands

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Session;

// Installs the Edit menu's tag commands: Go to Matching Tag, Select Element, Remove
// Enclosing Tags, Wrap with Tag and the folding commands.
void registerTagAidsCommands(Session& session);

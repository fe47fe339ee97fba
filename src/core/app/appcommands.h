// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Session;

// Exit, the Close command and the menu-title Clicks of the main window.
void registerAppCommands(Session& session);

// Closing the main window: every document window through its closing steps (any refusal
// stops the whole close), then the recent-file list is stored. True when the program may end.
bool runMainWindowClose(Session& session);

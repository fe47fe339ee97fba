// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Session;

// Gives the session the platform's services for outside programs: program start, X11
// window activation and keystrokes, Hunspell dictionaries, the user's data folder.
void installPlatformServices(Session& session);

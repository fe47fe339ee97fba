// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Session;

// Installs the handlers of this subsystem's commands into the session's registry.
void registerMarkupCommands(Session& session);

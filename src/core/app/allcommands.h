// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Session;

// Installs the handler of every command of every subsystem into the session.
void registerAllCommands(Session& session);

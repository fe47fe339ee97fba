#pragma once

class Session;

// Installs the handlers of this subsystem's commands into the session's registry.
void registerBuildersCommands(Session& session);

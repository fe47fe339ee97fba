#pragma once

#include <QString>

class Session;

// Starts a companion program beside the editor (`AppDirectory` + name), with no arguments.
// showFailure: a failed start shows the system's description followed by ".".
void startCompanion(Session& session, const QString& program, bool showFailure);

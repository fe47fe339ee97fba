// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Session;

// Starts a companion program, installed with the editor or beside it, with no arguments.
// showFailure: a failed start shows the system's description followed by ".".
void startCompanion(Session& session, const QString& program, bool showFailure);

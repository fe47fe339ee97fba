// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// SIGTERM, SIGHUP, SIGINT and SIGQUIT (logout, `kill`, Ctrl+C and Ctrl+\ in a terminal) reach
// the program as a call from its event loop: the handler only writes the signal's number into a pipe, and a
// socket notifier on the pipe's other end runs onSignal. onSignal is expected to make things
// safe (flush the journal); afterwards the program ends by the signal itself, without a
// dialog. Call once, after the QCoreApplication exists. False when the pipe cannot be made.
bool installTerminationSignals(std::function<void(int signal)> onSignal);

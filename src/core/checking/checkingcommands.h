// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Session;

// The checking entries at the end of the Tools menu: Check Page, Next Problem, Previous
// Problem and the Problems list.
void registerCheckingCommands(Session& session);

// Selects the next (or, backwards, the previous) problem of the active page from the caret,
// round the end; beeps when the page has none. True when one was selected.
bool goToProblem(Session& session, bool backwards);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Session;

enum class MouseButton { Left = 1, Right = 2, Middle = 4 };

// Whether releasing this mouse button over a document's text opens the context menu.
bool contextMenuOpensOn(const Session& session, MouseButton button);

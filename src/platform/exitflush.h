// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Some ends of the program come as a plain exit() from inside Qt, with no event loop and no
// destructor of ours on the way: the X server dying ("The X11 connection broke"; the xcb
// plugin calls exit(1)), the Wayland compositor going away. While an ExitFlush lives, such
// an exit first runs its last words (the journal flush), once, from the exit handler. It
// runs only on the thread that made it (the gui thread, where Qt calls exit), in the process
// that made it (never in a forked child), and never once the ExitFlush is gone, so a normal
// return from main runs nothing.
class ExitFlush {
public:
    explicit ExitFlush(std::function<void()> lastWords);
    ~ExitFlush();
    ExitFlush(const ExitFlush&) = delete;
    ExitFlush& operator=(const ExitFlush&) = delete;

    // Runs the last words of the living ExitFlush now, under the same rules (other ends that
    // come through the event loop, the termination signals); nothing when none lives.
    static void runNow();
};

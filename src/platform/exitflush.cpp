// SPDX-License-Identifier: GPL-3.0-or-later
#include "exitflush.h"

#include <atomic>
#include <cstdlib>
#include <pthread.h>
#include <unistd.h>

namespace {

struct Armed {
    std::function<void()> lastWords;
    pthread_t thread{};
    pid_t process = 0;
};

Armed* g_armed = nullptr;
std::atomic<bool> g_running{false};

extern "C" void runLastWords()
{
    Armed* armed = g_armed;
    if (!armed || !pthread_equal(armed->thread, pthread_self()) || armed->process != ::getpid())
        return;
    if (g_running.exchange(true))
        return; // an exit from inside the last words themselves
    g_armed = nullptr;
    try {
        armed->lastWords();
    } catch (...) {
        // Nothing may leave an exit handler; the program ends either way.
    }
}

} // namespace

ExitFlush::ExitFlush(std::function<void()> lastWords)
{
    static const bool registered = std::atexit(runLastWords) == 0;
    (void)registered;
    delete g_armed;
    g_armed = new Armed{std::move(lastWords), pthread_self(), ::getpid()};
}

void ExitFlush::runNow()
{
    runLastWords();
}

ExitFlush::~ExitFlush()
{
    delete g_armed;
    g_armed = nullptr;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checking/htmlvalidator.h"

#include <condition_variable>
#include <mutex>

// A validator that answers from a script: its messages, or a failure; it can hold a check
// until released, so a test can edit the page while the check runs.
class FakeValidator : public HtmlValidator {
public:
    Run answer{true, {}, {}};
    Rules lastRules = Rules::Declared;
    QByteArray lastText;
    bool holding = false;

    Run validate(const QByteArray& utf8, Rules rules) override
    {
        std::unique_lock lock(m_mutex);
        lastRules = rules;
        lastText = utf8;
        m_started = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !holding; });
        return answer;
    }
    void waitUntilStarted()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_started; });
    }
    void release()
    {
        std::lock_guard lock(m_mutex);
        holding = false;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_started = false;
};

inline HtmlValidator::Message validatorMessage(HtmlValidator::Message::Level level, int line, int column,
                                               const char* key, const char* text = "message")
{
    return {level, line, column, QString::fromLatin1(key), QString::fromLatin1(text)};
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The questions the session asks before a document window closes and before Exit; the file
// commands answer them (with their save prompts).
class SaveQuestions {
public:
    virtual ~SaveQuestions() = default;
    // true lets the window of the cell close.
    virtual bool closePrompt(int index) = 0;
    // true lets Exit go on.
    virtual bool exitQuestion() = 0;
};

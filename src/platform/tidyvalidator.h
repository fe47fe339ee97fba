// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checking/htmlvalidator.h"

// The validator of the checks: libtidy in diagnostics mode. It parses a copy of the page and
// runs its repair pass only for the warnings that pass reports; its output document is never
// written anywhere. Tidy's accessibility checks of the first level are on. Each call uses a
// tidy document of its own.
//
// Tidy's parser recurses once per open element; it runs on a thread of its own with a stack
// of StackBytes (reserved, used only as deep as the page needs), so the pages the checks hand
// it (no deeper than PageChecker::MaxNesting) never run it out of stack.
class TidyValidator : public HtmlValidator {
public:
    static constexpr size_t StackBytes = size_t(256) << 20;

    Run validate(const QByteArray& utf8, Rules rules) override;

private:
    static Run validateHere(const QByteArray& utf8, Rules rules);
};

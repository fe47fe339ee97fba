#pragma once

#include "checking/htmlvalidator.h"

// The validator of the checks: libtidy in diagnostics mode. It parses a copy of the page and
// runs its repair pass only for the warnings that pass reports; its output document is never
// written anywhere. Tidy's accessibility checks of the first level are on. Each call uses a
// tidy document of its own.
class TidyValidator : public HtmlValidator {
public:
    Run validate(const QByteArray& utf8, Rules rules) override;
};

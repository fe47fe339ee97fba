// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "searchformmodel.h"

#include <QString>

class Session;

// The Replace dialog (`Replaceform`, "Text Replace"): walks through the occurrences from
// the document's top and replaces the selected one on request, or all of them at once.
class ReplaceDialog : public SearchFormModel {
    Q_OBJECT
public:
    explicit ReplaceDialog(Session& session);

    static constexpr int Height = 2310;
    enum Button { StartNext = 0, Close = 1, Replace = 2, ReplaceAll = 3 };

    QString Replacebox0; // `Replacebox(0)`: the text to find
    QString Replacebox1; // `Replacebox(1)`: the replacement
    QString comments;    // the status line; kept until the dialog unloads

    QString statusLine() const override { return comments; }

    void load() override;
    // Activate: focus on the first empty box, the caret to the top (the walk restarts).
    void activate() override;
    // Click of `OKbutton`(index): 0 Start/Next, 2 Replace, 3 Replace All, 1 Close.
    void okButton(int index) override;

private:
    void resetEntries() override;
    void setStatusLine(const QString& text) override { comments = text; }
    void replaceAll(const QString& find, const QString& with);
};

// Every occurrence of find in text, left to right and not overlapping, replaced by with in
// one pass. count receives the number replaced; first and end the span of text that
// changed (both 0 when nothing did).
struct ReplaceAllResult {
    QString replaced; // the new text of [first, end)
    int count = 0;
    int first = 0;
    int end = 0;
};
ReplaceAllResult replaceEvery(const QString& text, const QString& find, const QString& with, Qt::CaseSensitivity cs);

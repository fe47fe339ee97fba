// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "searchformmodel.h"

#include <QString>

class Session;

// The Search dialog (`Searchform`): finds the next occurrence of a text from the top or
// from the caret.
class SearchDialog : public SearchFormModel {
    Q_OBJECT
public:
    explicit SearchDialog(Session& session);

    static constexpr int Height = 1680;
    enum From { Top = 0, InsertionPoint = 1 };

    QString searchbox0; // `searchbox(0)`
    int Option1 = Top;  // the selected option of `Option1`
    QString Comments;   // the status line

    QString statusLine() const override { return Comments; }

    // Load: the active child's selected text into the box, the caret to the top.
    void load() override;
    // Activate: the box focused, the origin chosen from the caret, and a search at once
    // when the box holds text.
    void activate() override;
    // Click of `Option1`(index): "Top" puts the caret at the top.
    void option1Click(int index);
    // Click of `OKbutton`(index): 0 Find Next, 1 Close.
    void okButton(int index) override;
    void findNext();

private:
    void resetEntries() override;
    void setStatusLine(const QString& text) override { Comments = text; }
};

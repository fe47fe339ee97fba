// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "searchformview.h"

// Adds the search text box and the two start options to SearchFormView, which calls
// refreshEntries() whenever they must be shown anew.
class QLineEdit;
class QRadioButton;
class SearchDialog;

// The Search dialog (`Searchform`).
class SearchDialogView : public SearchFormView {
    Q_OBJECT
public:
    SearchDialogView(SearchDialog& model, QWidget* parent);

private:
    void refreshEntries() override;

    SearchDialog& m_model;
    QLineEdit* m_searchbox;
    QRadioButton* m_top;
    QRadioButton* m_insertionPoint;
};

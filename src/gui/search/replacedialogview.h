// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "searchformview.h"

class QLineEdit;
class ReplaceDialog;

// The Replace dialog (`Replaceform`, "Text Replace").
class ReplaceDialogView : public SearchFormView {
    Q_OBJECT
public:
    ReplaceDialogView(ReplaceDialog& model, QWidget* parent);

private:
    void refreshEntries() override;

    ReplaceDialog& m_model;
    QLineEdit* m_find;
    QLineEdit* m_with;
};

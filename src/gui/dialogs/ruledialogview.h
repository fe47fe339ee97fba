// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class RuleDialog;

// The horizontal rule dialog (`Ruleform`).
class RuleDialogView : public QDialog {
    Q_OBJECT
public:
    RuleDialogView(RuleDialog& model, QWidget* parent);
    void reject() override;

private:
    RuleDialog& m_model;
};

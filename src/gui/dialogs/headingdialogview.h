// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class HeadingDialog;

// The heading dialog (`Inputform1`).
class HeadingDialogView : public QDialog {
    Q_OBJECT
public:
    HeadingDialogView(HeadingDialog& model, QWidget* parent);
    void reject() override;

private:
    HeadingDialog& m_model;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class CopyrightDialog;

// The copyright notice dialog (`C_Form`): "Copyright ©" and the text box framed as one field.
class CopyrightDialogView : public QDialog {
    Q_OBJECT
public:
    CopyrightDialogView(CopyrightDialog& model, QWidget* parent);
    void reject() override;

private:
    CopyrightDialog& m_model;
};

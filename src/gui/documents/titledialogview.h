// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLineEdit;
class TitleDialog;

// The title dialog of File > New (`Inputform2`).
class TitleDialogView : public QDialog {
    Q_OBJECT
public:
    TitleDialogView(TitleDialog& model, QWidget* parent);

    void reject() override;

private:
    TitleDialog& m_model;
    QLineEdit* m_title;
};

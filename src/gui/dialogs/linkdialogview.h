// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// A dialog view that refers to its model without owning it and handles window events to place the
// caret.
class LinkDialog;
class QLineEdit;

// The hypertext link dialog (`HTextform`).
class LinkDialogView : public QDialog {
    Q_OBJECT
public:
    LinkDialogView(LinkDialog& model, QWidget* parent);
    void reject() override;

protected:
    bool event(QEvent* event) override;

private:
    LinkDialog& m_model;
    QLineEdit* m_reference = nullptr;
};

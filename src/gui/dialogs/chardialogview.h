// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class CharDialog;
class QListWidget;

// The Special Characters dialog (`Charform`), a window of its own beside the documents.
class CharDialogView : public QDialog {
    Q_OBJECT
public:
    CharDialogView(CharDialog& model, QWidget* parent);
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CharDialog& m_model;
    QListWidget* m_list = nullptr;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QTreeWidget;
class RecoveryForm;

// The "Recover Unsaved Work" dialog (`Recoveryform`): the entries a Tagloom that ended without
// saving left, and Recover All, Discard All or Later.
class RecoveryFormView : public QDialog {
    Q_OBJECT
public:
    RecoveryFormView(RecoveryForm& model, QWidget* parent);

    // Escape and the close box: Later.
    void reject() override;

private:
    RecoveryForm& m_model;
    QTreeWidget* m_list;
};

#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class ReplaceDialog;

// The Replace dialog (`Replaceform`, "Text Replace"): modeless and topmost near the
// screen's top-left corner.
class ReplaceDialogView : public QDialog {
    Q_OBJECT
public:
    ReplaceDialogView(ReplaceDialog& model, QWidget* parent);

    void reject() override;

private:
    void refresh();

    ReplaceDialog& m_model;
    QLineEdit* m_find;
    QLineEdit* m_with;
    QCheckBox* m_matchCase;
    QLabel* m_comments;
};

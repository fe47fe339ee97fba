#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class SearchDialog;

// The Search dialog (`Searchform`): modeless and topmost near the screen's top-left corner.
class SearchDialogView : public QDialog {
    Q_OBJECT
public:
    SearchDialogView(SearchDialog& model, QWidget* parent);

    void reject() override;

private:
    void refresh();

    SearchDialog& m_model;
    QLineEdit* m_searchbox;
    QRadioButton* m_top;
    QRadioButton* m_insertionPoint;
    QCheckBox* m_matchCase;
    QLabel* m_comments;
};

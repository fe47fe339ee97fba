// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// Presents a SpellingDialog as a window with a text box and a suggestion list; the model is held
// by reference, so it must outlive the window.
class QLabel;
class QLineEdit;
class QListWidget;
class SpellingDialog;

// The spelling dialog (`Spellform`).
class SpellformView : public QDialog {
    Q_OBJECT
public:
    SpellformView(SpellingDialog& model, QWidget* parent);

    void reject() override;

private:
    void refresh();
    void onButton(int index);

    SpellingDialog& m_model;
    QLabel* m_context;
    QLineEdit* m_changeTo;
    QListWidget* m_suggestions;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// Ties widgets owned by the dialog to a model held by reference, which must outlive it.
class Browserform;
class QCheckBox;
class QLabel;
class QLineEdit;

// Browser Setup (`Browserform`), shown without modality.
class BrowserformView : public QDialog {
    Q_OBJECT
public:
    BrowserformView(Browserform& model, QWidget* parent);

    void reject() override;

private:
    void refresh();
    static constexpr int CommandNoteHeight = 720;
    // In twips: 1830 in all, which includes the 810 of NoteHeight that refresh subtracts when the
    // note is hidden.
    static constexpr int ExtraHeight = 1110 + CommandNoteHeight;
    static constexpr int NoteHeight = 810;

    Browserform& m_model;
    QLineEdit* m_exe;
    QLineEdit* m_keys;
    QLabel* m_instructions;
    QCheckBox* m_liveReload;
    QLabel* m_note;
};

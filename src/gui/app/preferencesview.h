// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <vector>

class PreferencesForm;
class QCheckBox;

// Tools > Preferences: a check box for each entry of the form, OK and Close.
class PreferencesView : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesView(PreferencesForm& model, QWidget* parent = nullptr);

protected:
    void reject() override; // Esc and the close box: Close

private:
    void refresh();
    PreferencesForm& m_model;
    std::vector<QCheckBox*> m_boxes;
};

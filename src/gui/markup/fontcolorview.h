// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class FontColorForm;
class QLineEdit;

// The font-colour dialog (`Fontcolor`): Browse for a colour, or type its six digits.
class FontColorView : public QDialog {
    Q_OBJECT
public:
    FontColorView(FontColorForm& model, QWidget* parent);

    void reject() override;

private:
    void refresh();

    FontColorForm& m_model;
    QLineEdit* m_box;
    QColor m_defaultText;
};

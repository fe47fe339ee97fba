// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class FontSizeForm;
class QCheckBox;
class QComboBox;

// The font-size dialog (`Fontform`): a size box and the bold and italic boxes.
class FontFormView : public QDialog {
    Q_OBJECT
public:
    FontFormView(FontSizeForm& model, QWidget* parent);

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    FontSizeForm& m_model;
    QComboBox* m_sizes;
    QCheckBox* m_bold;
    QCheckBox* m_italic;
    bool m_refreshing = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

class BackgroundDialog;
class QLineEdit;

// The Background dialog (`Background`): six rows of label, Browse button and box; the
// colour boxes preview the page's colours.
class BackgroundDialogView : public QDialog {
    Q_OBJECT
public:
    BackgroundDialogView(BackgroundDialog& model, QWidget* parent);
    void reject() override;

private:
    void refresh();

    BackgroundDialog& m_model;
    std::array<QLineEdit*, 5> m_boxes{};
    QLineEdit* m_image = nullptr;
};

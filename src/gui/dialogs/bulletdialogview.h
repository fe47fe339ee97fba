// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

class BulletDialog;
class QLabel;
class QPlainTextEdit;

// The Colored Bullets dialog (`Bulletform`): six bullet pictures, the marked one framed.
class BulletDialogView : public QDialog {
    Q_OBJECT
public:
    BulletDialogView(BulletDialog& model, QWidget* parent);
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    BulletDialog& m_model;
    std::array<QLabel*, 6> m_images{};
    QPlainTextEdit* m_text = nullptr;
};

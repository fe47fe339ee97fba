// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

class GraphicDialog;
class QCheckBox;
class QComboBox;
class QLineEdit;

// The Graphics dialog (`Graphicform`). OK hides it and it keeps its place; the view
// shows again whatever the model holds.
class GraphicDialogView : public QDialog {
    Q_OBJECT
public:
    GraphicDialogView(GraphicDialog& model, QWidget* parent);
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    GraphicDialog& m_model;
    std::array<QLineEdit*, 7> m_entries{};
    QComboBox* m_alignment = nullptr;
    QCheckBox* m_centered = nullptr;
};

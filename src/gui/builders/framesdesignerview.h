// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class FramesDesigner;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The frames layout designer (`Frameform`), shown in the main window's MDI area. It lays out
// the buttons, lists, size boxes and one text box per cell, and forwards every edit and click
// to the model.
class FramesDesignerView : public QWidget {
    Q_OBJECT
public:
    FramesDesignerView(FramesDesigner& model, QWidget* parent);

    QLineEdit* cell(int i) const { return i >= 0 && i < m_cells.size() ? m_cells[i] : nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void applyWindowGeometry();

    FramesDesigner& m_model;
    QPushButton* m_ok;
    QPushButton* m_close;
    QLabel* m_help;
    QComboBox* m_number;
    QListWidget* m_orientation;
    QList<QLineEdit*> m_sizeboxes;
    QList<QLineEdit*> m_cells;
    QLabel* m_itemlabel;
    QRect m_appliedGeometry;  // the model's window geometry last applied, in twips
};

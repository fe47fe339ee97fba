// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

class MailtoForm;
class GridView;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

// The mailto form builder (`Mailtoform`): a sizable window of its own beside the main
// window, shown without waiting. It lays out the address and button boxes, the type list and
// the five element pages, and forwards every edit and click to the model.
class MailtoFormView : public QDialog {
    Q_OBJECT
public:
    MailtoFormView(MailtoForm& model, QWidget* parent);

    void reject() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void focusControl(const QString& objectName);

    MailtoForm& m_model;
    QList<QWidget*> m_modeControls;  // the address and button boxes with their labels
    QLineEdit* m_email;
    QLineEdit* m_submit;
    QLineEdit* m_reset;
    QListWidget* m_list;
    std::array<QGroupBox*, 5> m_pages{};
    std::array<QLineEdit*, 4> m_entries{};
    std::array<GridView*, 4> m_grids{};
    std::array<QLineEdit*, 4> m_keys{};
    QCheckBox* m_multiple;
    QComboBox* m_size;
    QLineEdit* m_cols;
    QLineEdit* m_rows;
    bool m_lostToOwnWindow = false;
};

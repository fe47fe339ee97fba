// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <vector>

#include "builders/tablebuilder.h"

class GridView;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QAction;
class TableLineEditBuffer;

// The Table Builder window (`Tableform`): a top-level window of its own with an Edit and a
// Help menu, the attribute boxes, the cell editor `Text1`, one alignment list per column
// above the grid `Thegrid`, and the OK, Clear and Cancel buttons.
class TableformView : public QMainWindow {
    Q_OBJECT
public:
    TableformView(TableBuilder& model, QWidget* mainWindow);
    ~TableformView() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* attributeBox(QWidget* parent, const QString& name, const QString& label, int labelLeft,
                            int left, int top, int width, const QStringList& items);
    void buildMenus();
    void showModel();
    void showText1();
    void showAlignLists();
    void focusEditor(bool caretToEnd);
    void updateEditMenu();
    void trackFocus(QWidget* now);

    TableBuilder& m_model;
    QPointer<TableBuilder> m_modelAlive;  // a view on its way out may outlive its model
    QPointer<QWidget> m_main;
    QWidget* m_central;
    QLineEdit* m_text1;
    QComboBox* m_collist;
    QComboBox* m_widthlist;
    QComboBox* m_borderlist;
    QComboBox* m_paddinglist;
    QComboBox* m_spacinglist;
    QCheckBox* m_centered;
    GridView* m_grid;
    std::vector<QComboBox*> m_alignLists;
    std::vector<std::unique_ptr<TableLineEditBuffer>> m_textControls;
    QMenu* m_editMenu = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_cut = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_paste = nullptr;
    bool m_showing = false;
    int m_frameFixes = 0;
    bool m_placed = false;  // the view is writing model state into its controls
};

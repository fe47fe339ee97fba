// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clearpicture.h"

#include <QMainWindow>

class ImageView;
class QAction;
class QLabel;
class QScrollArea;

// Main window: the picture, the colour under the pointer, the chosen colour, and the commands.
class ClearbakWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ClearbakWindow(QWidget* parent = nullptr);

    // Each shows its own message on failure and returns whether it worked.
    bool openFile(const QString& path);
    bool saveTo(const QString& path); // asks before replacing a file
    void pickAt(const QPoint& imagePos);
    const ClearPicture& picture() const { return m_picture; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void open();
    void saveAs();
    void enterColour();
    void pickCorner();
    void makeTransparent();
    void revert();
    void zoomBy(double factor);
    void showHovered(const QPoint& pos);
    void refresh();
    bool maySetAside(); // asks before unsaved changes are dropped

    ClearPicture m_picture;
    ImageView* m_view;
    QScrollArea* m_scroll;
    QLabel* m_swatch;
    QLabel* m_chosenLabel;
    QLabel* m_hoverLabel;
    QAction* m_interlaced;
    QList<QAction*> m_needPicture;
};

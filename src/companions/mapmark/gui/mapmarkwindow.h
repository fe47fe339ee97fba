// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mapcanvas.h"
#include "mapdocument.h"

#include <QMainWindow>

class QActionGroup;
class QLineEdit;
class QListWidget;
class QScrollArea;

// Main window: the picture with its areas, the list of areas, and HREF and ALT of the selected one.
class MapmarkWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MapmarkWindow(QWidget* parent = nullptr);

    // Each shows its own message on failure and returns whether it worked.
    bool openImage(const QString& path);
    bool saveMap(const QString& path); // asks before replacing a file
    bool readMapText(const QString& html, const QString& folder = QString());
    void copyMap();
    MapDocument& document() { return m_doc; }
    MapCanvas* canvas() const { return m_canvas; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void open();
    void saveAs();
    bool writeMapFile(const QString& path);
    void pasteMap();
    void readMapFile();
    void addArea();
    void removeArea();
    void stepSelection(int step);
    void zoomBy(double factor);
    void syncList();
    void syncFields();
    void updateTitle();
    bool maySetAside(); // asks before unsaved changes are dropped

    MapDocument m_doc;
    MapCanvas* m_canvas;
    QScrollArea* m_scroll;
    QListWidget* m_list;
    QLineEdit* m_name;
    QLineEdit* m_imageAlt;
    QLineEdit* m_href;
    QLineEdit* m_alt;
    QActionGroup* m_tools;
    QList<QAction*> m_needImage;
    bool m_syncing = false;
};

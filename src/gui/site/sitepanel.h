// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDockWidget>

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QTreeView;

// The site panel: the site folder as a tree (pages, style sheets, scripts and pictures;
// hidden files hidden), with a filter box. The model reads folders on its own thread and
// follows changes on disk, so a slow folder never holds up the window.
class SitePanel : public QDockWidget {
    Q_OBJECT
public:
    explicit SitePanel(QWidget* parent);

    void setFolder(const QString& folder);
    QString folder() const { return m_folder; }
    QTreeView* tree() const { return m_tree; }

    // The names the tree shows for a filter text ("" shows every kind of site file).
    static QStringList nameFilters(const QString& filter);

signals:
    // Enter or a double click on a file.
    void fileActivated(const QString& path);

private:
    QString m_folder;
    QFileSystemModel* m_model;
    QTreeView* m_tree;
    QLineEdit* m_filter;
    QLabel* m_title;
};

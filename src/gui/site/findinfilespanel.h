// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "site/sitesearch.h"

#include <QDockWidget>
#include <QHash>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class Session;

// Find in Files and Replace in Files: the pattern, folder and file patterns, the search run
// off the gui thread with a progress bar and Stop, and the results grouped by file. In
// replace mode every change shows first, with a check box per file and per hit.
class FindInFilesPanel : public QDockWidget {
    Q_OBJECT
public:
    FindInFilesPanel(Session& session, QWidget* parent);

    // Shows the panel for finding (or replacing) in folder, the pattern box focused.
    void showFor(bool replace, const QString& folder);
    bool replaceMode() const { return m_replace; }
    // Starts the search with what the boxes hold.
    void startSearch();
    void stopSearch();
    bool isSearching() const;

    // The chosen hits of the last search, file by file (files with none left out).
    QList<FileHits> checkedChanges() const;
    // What each window held when it was searched (absolute path -> text).
    const QHash<QString, QString>& searchedWindowTexts() const { return m_windowTexts; }
    void clearResults();
    void setStatus(const QString& text);

signals:
    void searchFinished(const SiteSearchSummary& summary);
    void replaceRequested();

private:
    void addFiles(const QList<FileHits>& files);
    void onFinished(const SiteSearchSummary& summary);
    void openItem(QTreeWidgetItem* item);
    QString shownPath(const QString& path) const;

    Session& m_session;
    SiteSearch m_search;
    bool m_replace = false;
    QString m_folder; // of the search the results are of
    QList<FileHits> m_files;
    QHash<QString, QString> m_windowTexts;

    QLineEdit* m_pattern;
    QLabel* m_replaceLabel;
    QLineEdit* m_replaceWith;
    QLineEdit* m_folderBox;
    QLineEdit* m_patterns;
    QCheckBox* m_matchCase;
    QCheckBox* m_wholeWord;
    QCheckBox* m_regex;
    QPushButton* m_find;
    QPushButton* m_stop;
    QPushButton* m_apply;
    QProgressBar* m_progress;
    QTreeWidget* m_results;
    QLabel* m_status;
};

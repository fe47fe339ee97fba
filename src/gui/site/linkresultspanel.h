// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "site/linkproblem.h"

#include <QDockWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// The results of Check Site Links, one row per finding (page, line:column, kind, message);
// Enter or a double click asks for the page at the link.
class LinkResultsPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit LinkResultsPanel(QWidget* parent);

    void showRunning(const QString& folder);
    void showResults(const QString& folder, const QList<LinkProblem>& problems, const QString& summary);
    QTreeWidget* list() const { return m_list; }

signals:
    void problemActivated(const LinkProblem& problem);

private:
    QList<LinkProblem> m_problems;
    QTreeWidget* m_list;
    QLabel* m_status;
};

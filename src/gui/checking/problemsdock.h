// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checking/problem.h"

#include <QDockWidget>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

// The Problems list (`Problems`): every problem of the active page with its line, column,
// kind and message; its title counts them. Enter or a double click on a row asks to go there.
// A dock the user can hide, or float as a window of its own.
class ProblemsDock : public QDockWidget {
    Q_OBJECT
public:
    explicit ProblemsDock(QWidget* parent = nullptr);

    // The problems of the active page; `note` is a line shown instead of an empty list
    // ("could not check: ...", "checked only on Check Page", "no page").
    void showProblems(const std::vector<Problem>& problems, const QString& note = {});
    QTreeWidget* list() const { return m_list; }
    const std::vector<Problem>& problems() const { return m_problems; }

    static QString titleFor(const ProblemCounts& counts);

signals:
    void problemActivated(const Problem& problem);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activate(QTreeWidgetItem* item);

    QTreeWidget* m_list;
    std::vector<Problem> m_problems;
};

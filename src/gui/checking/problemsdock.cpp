// SPDX-License-Identifier: GPL-3.0-or-later
#include "problemsdock.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>

namespace {

// Shows problems as rows of a tree and turns a chosen row back into its problem. showProblems
// keeps a copy of the vector and stores in each problem's row its index in that copy; a double
// click or Enter passes the row to activate, which looks the index up and emits problemActivated.
// Rows and copy are replaced in the same call, which keeps the indexes valid.
QString counted(int n, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

} // namespace

ProblemsDock::ProblemsDock(QWidget* parent) : QDockWidget(parent), m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("Problems"));
    setWindowTitle(titleFor({}));
    m_list->setObjectName(QStringLiteral("ProblemsList"));
    m_list->setColumnCount(4);
    m_list->setHeaderLabels({QStringLiteral("Line"), QStringLiteral("Column"), QStringLiteral("Kind"),
                             QStringLiteral("Message")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->header()->setStretchLastSection(true);
    // Key presses go to the list, not to the dock around it, so they are caught by a filter.
    m_list->installEventFilter(this);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { activate(item); });
    setWidget(m_list);
}

QString ProblemsDock::titleFor(const ProblemCounts& c)
{
    // Only a count of exactly 1 takes the singular: 1, 0 and 2 give "Problems: 1 error, 0
    // warnings, 2 hints".
    return QStringLiteral("Problems: %1, %2, %3")
        .arg(counted(c.errors, "error", "errors"), counted(c.warnings, "warning", "warnings"),
             counted(c.hints, "hint", "hints"));
}

void ProblemsDock::showProblems(const std::vector<Problem>& problems, const QString& note)
{
    m_problems = problems;
    m_list->clear();
    setWindowTitle(titleFor(countProblems(problems)));
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(problems.size()) + 1);
    if (!note.isEmpty()) {
        auto* item = new QTreeWidgetItem({QString(), QString(), QString(), note});
        // The index -1 marks the note as no problem, so activate ignores it.
        item->setData(0, Qt::UserRole, -1);
        items << item;
    }
    for (size_t i = 0; i < problems.size(); ++i) {
        const Problem& p = problems[i];
        auto* item = new QTreeWidgetItem(
            {QString::number(p.line), QString::number(p.column), problemKindName(p.kind), p.message});
        item->setData(0, Qt::UserRole, int(i));
        item->setToolTip(3, p.code);
        items << item;
    }
    // The tree takes ownership of the items here, and the clear at the next call deletes them.
    m_list->addTopLevelItems(items);
}

bool ProblemsDock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            activate(m_list->currentItem());
            // The key counts as handled even when there was no row to activate.
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

void ProblemsDock::activate(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const int index = item->data(0, Qt::UserRole).toInt();
    // Receivers get a reference into m_problems, which is good only until the next showProblems.
    if (index >= 0 && size_t(index) < m_problems.size())
        emit problemActivated(m_problems[size_t(index)]);
}

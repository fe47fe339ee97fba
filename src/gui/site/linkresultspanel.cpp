// SPDX-License-Identifier: GPL-3.0-or-later
#include "linkresultspanel.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Lists link findings as rows and hands the chosen finding back to whoever listens. showRunning
// empties the list and names the folder while a check runs, then showResults fills it from the
// finished check. The rows hold no finding themselves, just an index into m_problems, so the list
// and m_problems have to be replaced together.
QString kindName(LinkProblem::Kind kind)
{
    switch (kind) {
    case LinkProblem::Kind::NotFound: return QStringLiteral("not found");
    case LinkProblem::Kind::WrongCase: return QStringLiteral("letter case");
    case LinkProblem::Kind::NoAnchor: return QStringLiteral("no anchor");
    case LinkProblem::Kind::Orphan: return QStringLiteral("orphan");
    case LinkProblem::Kind::External: return QStringLiteral("external");
    }
    return {};
}

} // namespace

LinkResultsPanel::LinkResultsPanel(QWidget* parent) : QDockWidget(QStringLiteral("Site Links"), parent)
{
    setObjectName("linkResultsPanel");
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    m_list = new QTreeWidget(body);
    m_list->setObjectName("linkResults");
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({QStringLiteral("Page"), QStringLiteral("Line:Column"), QStringLiteral("Kind"),
                             QStringLiteral("Message")});
    m_status = new QLabel(body);
    m_status->setObjectName("linkStatus");
    m_status->setTextFormat(Qt::PlainText);
    column->addWidget(m_list, 1);
    column->addWidget(m_status);
    setWidget(body);
    // Reads the index that showResults stored under UserRole in column 0. The range check keeps a
    // row whose index does not fit m_problems from reading outside the list.
    connect(m_list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const int i = item->data(0, Qt::UserRole).toInt();
        if (i >= 0 && i < m_problems.size())
            emit problemActivated(m_problems[i]);
    });
}

void LinkResultsPanel::showRunning(const QString& folder)
{
    m_list->clear();
    // The old findings go with their rows, so nothing from the previous check can be activated
    // while the new one runs.
    m_problems.clear();
    m_status->setText(QStringLiteral("Checking the links of %1...").arg(QDir::toNativeSeparators(folder)));
    show();
    raise();
}

void LinkResultsPanel::showResults(const QString& folder, const QList<LinkProblem>& problems, const QString& summary)
{
    m_list->clear();
    m_problems = problems;
    for (int i = 0; i < problems.size(); ++i) {
        const LinkProblem& p = problems[i];
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(0, QDir::toNativeSeparators(QDir(folder).relativeFilePath(p.page)));
        item->setText(1, p.line > 0 ? QStringLiteral("%1:%2").arg(p.line).arg(p.column) : QString());
        item->setText(2, kindName(p.kind));
        item->setText(3, p.message);
        item->setData(0, Qt::UserRole, i);
    }
    // With a current row and the focus set below, Enter and the arrow keys work at once. An empty
    // result has no first row to select.
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    m_status->setText(summary);
    m_list->setFocus(Qt::OtherFocusReason);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitepanel.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Shows a site folder as a tree of files narrowed by a filter box. The text typed becomes a list
// of wildcard patterns, one for each extension here, which the file system model applies to file
// names. setFolder picks the root of the tree or, without a folder, hides it behind a hint, and
// activating a file passes its path on as a signal.
const char* const SiteKinds[] = {"htm", "html", "shtml", "xhtml", "css", "js", "gif", "jpg", "jpeg",
                                 "png", "svg", "webp", "ico", "bmp"};

} // namespace

// Builds one pattern per extension, with the typed text allowed anywhere in the name before it.
// Typing "in" gives "*in*.htm", "*in*.html" and so on, "*a?b" gives "*a?b*.htm", and blank text
// gives plain "*.htm".
QStringList SitePanel::nameFilters(const QString& filter)
{
    QString typed = filter.trimmed();
    // Letters typed are part of a name; wildcards the user types stay wildcards.
    if (!typed.isEmpty() && !typed.startsWith(QLatin1Char('*')))
        typed.prepend(QLatin1Char('*'));
    QStringList names;
    for (const char* kind : SiteKinds) {
        const QString ext = QStringLiteral(".") + QLatin1String(kind);
        names << (typed.isEmpty() ? QStringLiteral("*") + ext : typed + QStringLiteral("*") + ext);
    }
    return names;
}

SitePanel::SitePanel(QWidget* parent) : QDockWidget(QStringLiteral("Site"), parent)
{
    setObjectName("sitePanel");
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(2, 2, 2, 2);
    m_title = new QLabel(body);
    m_title->setObjectName("siteFolderLabel");
    m_title->setTextFormat(Qt::PlainText);
    m_filter = new QLineEdit(body);
    m_filter->setObjectName("siteFilter");
    m_filter->setPlaceholderText(QStringLiteral("Filter names"));
    m_filter->setClearButtonEnabled(true);
    m_model = new QFileSystemModel(this);
    // AllDirs lists folders whatever the name filters say, so a filter never cuts off the way down
    // to a matching file.
    m_model->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    // Files that fail the filter disappear; by default the model would show them greyed out.
    m_model->setNameFilterDisables(false);
    m_model->setNameFilters(nameFilters({}));
    m_model->setReadOnly(true);
    m_tree = new QTreeView(body);
    m_tree->setObjectName("siteTree");
    m_tree->setModel(m_model);
    // Column 0 is the name; the model's further columns, such as size and date, are hidden.
    for (int c = 1; c < m_model->columnCount(); ++c)
        m_tree->hideColumn(c);
    m_tree->header()->hide();
    m_tree->setUniformRowHeights(true);
    column->addWidget(m_title);
    column->addWidget(m_filter);
    column->addWidget(m_tree, 1);
    setWidget(body);

    connect(m_filter, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_model->setNameFilters(nameFilters(text)); });
    // Activating a folder emits nothing, as fileActivated is for files.
    connect(m_tree, &QTreeView::activated, this, [this](const QModelIndex& index) {
        if (!m_model->isDir(index))
            emit fileActivated(m_model->filePath(index));
    });
    setFolder({});
}

void SitePanel::setFolder(const QString& folder)
{
    // Called again and again for the same folder, this returns early so the tree is not reset. An
    // empty folder is let through: m_folder starts out empty, and the constructor's call must
    // still set the hint and hide the tree.
    if (folder == m_folder && !folder.isEmpty())
        return;
    m_folder = folder;
    if (folder.isEmpty()) {
        m_title->setText(QStringLiteral("No site: open a page, or Tools > Open Site Folder..."));
        m_tree->hide();
        return;
    }
    m_title->setText(QDir::toNativeSeparators(folder));
    m_tree->show();
    // setRootPath makes the model load and watch the folder and returns its index, which the view
    // needs to start there and not at the top of the file system.
    m_tree->setRootIndex(m_model->setRootPath(folder));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "executablefilter.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>
#include <QString>

namespace {

// Folders, and the files that may be run.
class ExecutableFiles : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        // With another kind of source model there is no file to ask about, so nothing is hidden.
        if (!files)
            return true;
        const QModelIndex index = files->index(row, 0, parent);
        // Folders stay, or the user could not browse into them.
        if (files->isDir(index))
            return true;
        const QFileInfo info(files->filePath(index));
        return info.isFile() && info.isExecutable();
    }
};

} // namespace

bool applyExecutableFilter(QFileDialog& dialog, const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Just the first pattern counts: "Programs|*.exe" is accepted and becomes "Programs (*)",
    // while a filter without a bar is refused and leaves the dialog untouched.
    if (parts.size() < 2 || parts[1].trimmed().compare(QLatin1String("*.exe"), Qt::CaseInsensitive) != 0)
        return false;
    dialog.setNameFilters({parts[0] + QStringLiteral(" (*)")});
    // The dialog is the proxy's parent and so deletes it.
    dialog.setProxyModel(new ExecutableFiles(&dialog));
    return true;
}

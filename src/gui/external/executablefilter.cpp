#include "executablefilter.h"

#include <QFileDialog>
#include <QString>

bool applyExecutableFilter(QFileDialog& dialog, const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    if (parts.size() < 2 || parts[1].trimmed().compare(QLatin1String("*.exe"), Qt::CaseInsensitive) != 0)
        return false;
    dialog.setNameFilters({parts[0] + QStringLiteral(" (*)")});
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDotAndDotDot);
    return true;
}

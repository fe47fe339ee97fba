#include "guishell.h"

#include "external/executablefilter.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// "HTML(*.htm)|*.htm|Text(*.txt|*.txt" as Qt name filters, descriptions as written.
QStringList nameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

int cancelled(const CommonDialog& d) { return d.CancelError ? CommonDialog::CancelledError : 0; }

} // namespace

int runQtCommonDialog(CommonDialog& d, CommonDialog::Action action, QWidget* parent)
{
    switch (action) {
    case CommonDialog::Action::Open:
    case CommonDialog::Action::Save: {
        QFileDialog dialog(parent, d.DialogTitle);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setAcceptMode(action == CommonDialog::Action::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (!d.InitDir.isEmpty())
            dialog.setDirectory(d.InitDir);
        if (!d.FileName.isEmpty())
            dialog.selectFile(d.FileName);
        if (!d.Filter.isEmpty() && !applyExecutableFilter(dialog, d.Filter))
            dialog.setNameFilters(nameFilters(d.Filter));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return cancelled(d);
        d.FileName = dialog.selectedFiles().first();
        return 0;
    }
    case CommonDialog::Action::Color: {
        const QColor start((d.Color & 0xFF), (d.Color >> 8) & 0xFF, (d.Color >> 16) & 0xFF);
        const QColor c = QColorDialog::getColor(start, parent);
        if (!c.isValid())
            return cancelled(d);
        d.Color = c.red() | (c.green() << 8) | (c.blue() << 16);
        return 0;
    }
    case CommonDialog::Action::Font: {
        QFont start(d.FontName);
        if (d.FontSize > 0)
            start.setPointSizeF(d.FontSize);
        start.setBold(d.FontBold);
        start.setItalic(d.FontItalic);
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, start, parent);
        if (!ok)
            return cancelled(d);
        d.FontName = f.family();
        d.FontSize = f.pointSizeF();
        d.FontBold = f.bold();
        d.FontItalic = f.italic();
        return 0;
    }
    case CommonDialog::Action::Printer: {
        QPrinter printer;
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted)
            return cancelled(d);
        return 0;
    }
    }
    return 0;
}

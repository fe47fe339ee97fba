// SPDX-License-Identifier: GPL-3.0-or-later
#include "guishell.h"

#include "documents/painterprintingsurface.h"
#include "external/executablefilter.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

namespace {

// A pattern as the file dialog matches it: without regard to case, and "*.htm" shows the
// long ".html" too, as the short names of those files once matched it.
QStringList dialogPatterns(const QString& pattern)
{
    QStringList out;
    for (const QString& p : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = p.trimmed();
        out << trimmed;
        if (trimmed.compare(QLatin1String("*.htm"), Qt::CaseInsensitive) == 0)
            out << trimmed + QLatin1Char('l');
    }
    return out;
}

// The face of a family that matches bold and italic as asked, the plainest one first (the
// nearest weight, then the shortest name: "Book" before "Condensed"). Qt's dialog otherwise
// may preselect "Oblique" for a regular font.
QString faceOf(const QString& family, bool bold, bool italic)
{
    QString best;
    int bestDistance = 0;
    const int wanted = bold ? QFont::Bold : QFont::Normal;
    for (const QString& style : QFontDatabase::styles(family)) {
        const bool slanted = QFontDatabase::font(family, style, 10).style() != QFont::StyleNormal
                             || style.contains(QLatin1String("Italic"), Qt::CaseInsensitive)
                             || style.contains(QLatin1String("Oblique"), Qt::CaseInsensitive);
        if (slanted != italic || QFontDatabase::bold(family, style) != bold)
            continue;
        const int distance = std::abs(QFontDatabase::weight(family, style) - wanted);
        if (best.isEmpty() || distance < bestDistance || (distance == bestDistance && style.size() < best.size())) {
            best = style;
            bestDistance = distance;
        }
    }
    return best;
}

// The font dialog's family, style and size boxes, left to right along its top.
struct FontDialogBoxes {
    QLineEdit* family = nullptr;
    QLineEdit* style = nullptr;
    QLineEdit* size = nullptr;
};

FontDialogBoxes fontDialogBoxes(QFontDialog& dialog)
{
    QList<QLineEdit*> edits = dialog.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
    if (edits.size() != 3)
        return {};
    std::sort(edits.begin(), edits.end(), [](QLineEdit* a, QLineEdit* b) { return a->x() < b->x(); });
    return {edits[0], edits[1], edits[2]};
}

} // namespace

// "HTML(*.htm)|*.htm|Text(*.txt|*.txt" as Qt name filters. The dialog shows each description
// as written (HideNameFilterDetails drops the pattern list Qt adds in parentheses).
QStringList qtNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + QStringLiteral(" (") + dialogPatterns(parts[i + 1]).join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    return filters;
}

namespace {

int cancelled(const CommonDialog& d)
{
    return d.CancelError ? CommonDialog::CancelledError : 0;
}

int runFileDialog(CommonDialog& d, CommonDialog::Action action, QWidget* parent)
{
    QFileDialog dialog(parent, d.DialogTitle);
    dialog.setObjectName(action == CommonDialog::Action::Open ? "OpenFileDialog" : "SaveFileDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(action == CommonDialog::Action::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    if (!d.InitDir.isEmpty())
        dialog.setDirectory(d.InitDir);
    if (!d.Filter.isEmpty() && !applyExecutableFilter(dialog, d.Filter)) {
        const QStringList filters = qtNameFilters(d.Filter);
        dialog.setNameFilters(filters);
        const int index = std::clamp(d.FilterIndex, 1, int(filters.size())) - 1;
        dialog.selectNameFilter(filters.value(index));
    }
    // The kept FileName is a full path after an earlier use; only its name is preset, so
    // that the dialog starts in InitDir, not in the folder of the file chosen last time.
    if (!d.FileName.isEmpty())
        dialog.selectFile(d.InitDir.isEmpty() ? d.FileName : QFileInfo(d.FileName).fileName());
    if (!d.sidebarFolders.isEmpty()) {
        QList<QUrl> places = dialog.sidebarUrls();
        for (const QString& folder : d.sidebarFolders) {
            const QUrl url = QUrl::fromLocalFile(folder);
            if (!places.contains(url))
                places << url;
        }
        dialog.setSidebarUrls(places);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return cancelled(d);
    d.FileName = dialog.selectedFiles().first();
    return 0;
}

} // namespace

int runQtCommonDialog(CommonDialog& d, CommonDialog::Action action, QWidget* parent, PainterPrintingSurface* printer)
{
    switch (action) {
    case CommonDialog::Action::Open:
    case CommonDialog::Action::Save:
        return runFileDialog(d, action, parent);
    case CommonDialog::Action::Color: {
        QColorDialog dialog(QColor(d.Color & 0xFF, (d.Color >> 8) & 0xFF, (d.Color >> 16) & 0xFF), parent);
        dialog.setObjectName("ColorDialog");
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        if (dialog.exec() != QDialog::Accepted)
            return cancelled(d);
        const QColor c = dialog.selectedColor();
        d.Color = c.red() | (c.green() << 8) | (c.blue() << 16);
        return 0;
    }
    case CommonDialog::Action::Font: {
        QFont start(d.FontName);
        if (d.FontSize > 0)
            start.setPointSizeF(d.FontSize);
        start.setBold(d.FontBold);
        start.setItalic(d.FontItalic);
        const QString style = faceOf(QFontInfo(start).family(), d.FontBold, d.FontItalic);
        if (!style.isEmpty())
            start.setStyleName(style);
        QFontDialog dialog(start, parent);
        dialog.setObjectName("FontDialog");
        dialog.setOption(QFontDialog::DontUseNativeDialog);
        // Qt's dialog rounds the size to its list's whole points: it shows the exact one.
        const FontDialogBoxes boxes = fontDialogBoxes(dialog);
        if (boxes.size && d.FontSize > 0)
            boxes.size->setText(QString::number(d.FontSize));
        const QString shownFamily = boxes.family ? boxes.family->text() : QString();
        const QString shownStyle = boxes.style ? boxes.style->text() : QString();
        const QString shownSize = boxes.size ? boxes.size->text() : QString();
        if (dialog.exec() != QDialog::Accepted)
            return cancelled(d);
        // What the user left as it was keeps the value it came with: OK without a change
        // stores the font unchanged (a stored "Arial" is not turned into its substitute).
        const QFont f = dialog.selectedFont();
        if (!boxes.family || boxes.family->text() != shownFamily)
            d.FontName = f.family();
        if (!boxes.size || boxes.size->text() != shownSize)
            d.FontSize = f.pointSizeF();
        if (!boxes.style || boxes.style->text() != shownStyle) {
            d.FontBold = f.bold();
            d.FontItalic = f.italic();
        }
        return 0;
    }
    case CommonDialog::Action::Printer: {
        if (!printer)
            return cancelled(d);
        QPrintDialog dialog(&printer->printer(), parent);
        dialog.setObjectName("PrintDialog");
        // 4: no selection, 8: no page range. Printing to a PDF file stays offered: on many
        // Linux desktops it is the only printer there is.
        dialog.setOption(QAbstractPrintDialog::PrintSelection, !(d.Flags & 4));
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, !(d.Flags & 8));
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        if (dialog.exec() != QDialog::Accepted)
            return cancelled(d);
        return 0;
    }
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "printcommand.h"

#include "printingsurface.h"

#include "app/session.h"
#include "interfaces/editbuffer.h"
#include "interfaces/shell.h"

#include <QDate>
#include <QLocale>

// Prints a document's source under an underlined heading and a date, wrapping between words.
// runPrintCommand prepares the printer, shows the dialog and passes the text here; each failed
// Print ends the work with false, and the caller then drops the job. A piece keeps its trailing
// blank, so "a b" prints as "a " and "b", and its full width decides whether a new line comes
// first.
bool printDocumentText(PrintingSurface& p, const QString& text, const QString& date)
{
    p.ScaleLeft = -720;
    p.ScaleTop = -720;
    p.CurrentX = 0;
    p.CurrentY = 0;
    p.FontUnderline = true;
    if (!p.Print(QStringLiteral("WWW Home Page"), false))
        return false;
    p.FontUnderline = false;
    if (!p.Print(QStringLiteral("     ") + date, true) || !p.Print({}, true) || !p.Print({}, true))
        return false;

    // Pieces end after a blank; the last piece is what follows the last blank.
    const int limit = p.Width() - 2160;
    const qsizetype n = text.size();
    qsizetype at = 0;
    while (at < n) {
        const qsizetype blank = text.indexOf(QLatin1Char(' '), at);
        const qsizetype end = blank < 0 ? n : blank + 1;
        const QString word = text.mid(at, end - at);
        at = end;
        if (p.CurrentX + p.TextWidth(word) > limit && !p.Print({}, true))
            return false;
        if (!p.Print(word, false))
            return false;
    }
    return true;
}

void runPrintCommand(Session& s)
{
    PrintingSurface* printer = s.shell().printer();
    if (!printer)
        return;
    printer->FontName = QStringLiteral("Arial");
    printer->FontSize = 12;
    DocumentWindow* window = s.activeDocument();
    if (!window)
        return;
    CommonDialog& dialog = window->dialogcontrol();
    dialog.CancelError = true;
    dialog.Flags = 0x10000C;
    // Any non-zero result, such as a cancelled dialog, ends the command before the busy pointer is
    // set.
    if (s.shell().runCommonDialog(dialog, CommonDialog::Action::Printer) != 0)
        return;
    EditBuffer* box = s.shell().activeChildTextBox();
    if (!box)
        return;
    s.shell().setBusyPointer(true);
    const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    // The && keeps EndDoc from running after a failed print; a failing EndDoc leads to KillDoc as
    // well.
    const bool printed = printDocumentText(*printer, box->text(), date) && printer->EndDoc();
    if (!printed)
        printer->KillDoc();
    s.shell().setBusyPointer(false);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class PrintingSurface;
class Session;

// File > Print (`mnuPrint`, Ctrl+P): the active document's source under a one-line header,
// word-wrapped at blanks.
void runPrintCommand(Session& s);

// The header and the body on a surface whose printer has been chosen; false when the
// surface failed. date is the header's date text.
bool printDocumentText(PrintingSurface& surface, const QString& text, const QString& date);

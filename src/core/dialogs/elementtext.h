// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>

struct CommonDialog;
class EditBuffer;
class Session;

// Small text rules that the element dialogs share.
namespace ElementText {

inline const QString crlf = QStringLiteral("\r\n");

// A size entry: digits with at most one decimal point ("300", "2.5", ".5"), and where
// allowPercent is set, the same followed by one "%" ("50%"). Leading and trailing blanks
// are ignored; anything else is refused.
bool isNumberEntry(const QString& text, bool allowPercent);

// What a size box lets through from the keyboard: digits, ".", Backspace, and "%" where
// allowed. Keys that type nothing (arrows, Delete) are not characters and never reach it.
bool acceptsNumberKey(QChar c, bool allowPercent);

// "dd-mmm-yy" with the locale's abbreviated month name (without a closing full stop): 03-Nov-96.
QString fixedDate(const QDate& date, const QLocale& locale);
// The locale's medium date form: its long form without the weekday and with the
// abbreviated month ("Nov 3, 1996" in the US, "3 Nov 1996" in Britain).
QString mediumDate(const QDate& date, const QLocale& locale);
QString mediumDateFormat(const QLocale& locale);

// The file an image Browse button picked: the name goes into the page, and the folder is
// kept as `ImageDirectory` for the next Browse. Paths use "/"; case is kept. A file at the
// root gives the folder "/". Returns the file's name, or nothing when the dialog was
// cancelled or failed.
std::optional<QString> browseForImage(Session& session, CommonDialog& dialog);

// The active document's selected text through the document table ("" when there is none).
QString activeSelText(Session& session);
// Puts text in place of the active document's selection (through the table).
void insertIntoActive(Session& session, const QString& text);

} // namespace ElementText

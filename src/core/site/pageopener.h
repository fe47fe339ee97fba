// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class DocumentWindow;
class Session;

// Site work opens pages by path: the window that holds the file already, or a new one.
namespace PageOpener {

// The open window of the file at path (compared as absolute paths), or null.
DocumentWindow* windowOf(Session& session, const QString& path);

// Brings the page's window to the front, opening the file first when no window holds it;
// then selects length characters from offset. Null when the file could not be opened.
DocumentWindow* showAt(Session& session, const QString& path, qsizetype offset, qsizetype length);

// The same at a line and column (from 1, as TextPositions counts them), selecting nothing.
DocumentWindow* showAtLine(Session& session, const QString& path, int line, int column);

} // namespace PageOpener

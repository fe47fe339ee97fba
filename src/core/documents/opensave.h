// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Session;

// The document the save routines act on: the active document, or the document of a window
// that is closing (whose own text box then holds the text to write).
struct SaveTarget {
    int index = 0;
    bool closing = false;
};

// File > Open (`mnuOpen`, toolbar image 1).
void runOpenCommand(Session& s);
// A recent-file entry (`mnuLastFile`(index)).
void runRecentFileCommand(Session& s, int index);
// File > Save (`mnuSave`, Ctrl+S, toolbar image 2) and File > Save As (`mnuSaveas`).
void runSaveCommand(Session& s);
void runSaveAsCommand(Session& s);

// "error" when writing failed; empty otherwise, also after handing over to SaveDocumentAs.
QString SaveDocument(Session& s, SaveTarget target);
// "error" when nothing was written; empty after a successful write.
QString SaveDocumentAs(Session& s, SaveTarget target);

// The recent-file list takes path at its top (moving it up when it is already listed).
void updateRecentFiles(Session& s, const QString& path);

// The save question before a document window closes: true lets it close.
bool runClosePrompt(Session& s, int index);
// The save questions of Exit: true lets the program end.
bool runExitQuestion(Session& s);

// A file named on the command line, opened as a recent-file entry opens one; a missing
// file gives its empty document and says that saving will create it.
void openFromCommandLine(Session& s, const QString& path);
// A file dropped on the main window, opened as a recent-file entry opens one (with the same
// messages for a missing or unreadable file).
void openDroppedFile(Session& s, const QString& path);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filehits.h"

#include <QList>
#include <QString>

class CharsetGuesser;
class EditBuffer;

// A file's chosen hits, as they were found.
struct FileChange {
    QString path;
    QByteArray digest;   // of the bytes searched: a file that differs now is left alone
    QList<TextHit> hits; // the chosen ones, in text order
};

struct FileFailure {
    QString path;
    QString reason;
};

struct ReplaceOutcome {
    QStringList written;
    QList<FileFailure> failed;
};

// The text with the hits replaced, as one piece from the first hit to the end of the last
// (so that a window takes it as one edit): *from and *to say which part of text it replaces.
QString replacedRange(const QString& text, const QList<TextHit>& hits, qsizetype* from, qsizetype* to);

// Replaces the hits in a window's text as one undo step. False (and nothing changed) when the
// window no longer holds what was searched.
bool replaceInBuffer(EditBuffer& buffer, const QString& searchedText, const QList<TextHit>& hits);

// Replace in Files for files no window holds. Each file is checked against what was searched,
// its old bytes are kept in undoFolder, then it is written through the atomic save with every
// byte but the replaced text as it was (encoding, byte order mark, line ends). A file that
// cannot be done is named with the reason and left as it was; the others are done. The last
// run's old bytes replace the run before (one level of Undo Replace in Files). Without an
// undo folder nothing is written. Files are read as the search read them (with guesser).
ReplaceOutcome replaceInFiles(const QList<FileChange>& changes, const QString& undoFolder,
                              const CharsetGuesser* guesser);

struct UndoOutcome {
    QStringList restored;
    QList<FileFailure> failed; // changed since the replace, or could not be written
};

// Whether undoFolder holds a replace that can be undone.
bool canUndoReplaceInFiles(const QString& undoFolder);
// Puts every file of the last replace back as it was, but for files changed since (named,
// left as they are now).
UndoOutcome undoReplaceInFiles(const QString& undoFolder);

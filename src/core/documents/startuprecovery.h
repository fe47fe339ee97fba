// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recoveryjournal.h"

#include "interfaces/formmodel.h"

#include <QString>
#include <QStringList>
#include <vector>

class Session;

// The "Recover Unsaved Work" dialog (`Recoveryform`): the orphaned entries, and what to do
// with all of them.
class RecoveryForm : public FormModel {
    Q_OBJECT
public:
    RecoveryForm() : FormModel(QStringLiteral("Recoveryform")) {}

    static inline const QString Title = QStringLiteral("Recover Unsaved Work");
    static inline const QString Prompt =
        QStringLiteral("Tagloom ended before these documents were saved. Their last text was kept.");

    struct Row {
        QString caption;
        QString file;    // "" for an untitled document
        QString changed; // when its entry was written, in the system's short form
        QString size;    // of its text
    };
    enum class Choice { Later, RecoverAll, DiscardAll };

    std::vector<Row> rows;
    Choice choice = Choice::Later;

    // "&Recover All", "&Discard All", "&Later" (also Escape and the close box).
    void recoverAll() { choose(Choice::RecoverAll); }
    void discardAll() { choose(Choice::DiscardAll); }
    void later() { choose(Choice::Later); }

    static Row rowOf(const OrphanEntry& orphan);

private:
    void choose(Choice c)
    {
        choice = c;
        unload();
    }
};

// At start-up, when entries of a Tagloom that is no longer running exist: the dialog, then
// Recover All opens each in a document window of its own (caption, file name, text, format,
// modified), Discard All deletes them and Later leaves them for the next start. Returns the
// file names of the documents brought back.
QStringList runStartupRecovery(Session& s);

// The journal could not start (its folder a link, read-only, another user's): the user is
// told once, with the reason, so that nobody believes their work is kept.
void reportJournalUnavailable(Session& s, const QString& reason);

// A recovered entry into a document window of its own; its cell index, or -1 (with a
// message) when its file cannot be read.
int restoreEntry(Session& s, const QString& entryPath);

// The files named on the command line, after the recovery: a file whose recovered text is
// already open is not read again, and the user is told so.
void openCommandLineFiles(Session& s, const QStringList& files, const QStringList& recovered);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journaltask.h"
#include "recoveryentry.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class Document;
class DocumentTable;
class DocumentWindow;
class JournalLock;
class JournalWorker;

// An entry left by a Tagloom that is no longer running.
struct OrphanEntry {
    QString path;
    RecoveryEntry entry; // header only: the text is read when it is recovered
    bool readable = false;
};

// The recovery journal (`session.subsystems().recoveryJournal()`): every document window with unsaved
// changes has an entry in this process's own folder below the journal's root (the per-user
// data folder's "recovery"), which its `lock` (a JournalLock) marks as taken. An entry goes
// when its document is saved or closes, and all of them on a clean Exit; whatever a crash,
// a kill or a power cut leaves stays, and the next start offers it.
class RecoveryJournal {
public:
    explicit RecoveryJournal(DocumentTable& table);
    ~RecoveryJournal();
    RecoveryJournal(const RecoveryJournal&) = delete;
    RecoveryJournal& operator=(const RecoveryJournal&) = delete;

    // Makes and locks this process's folder below root ("" for the per-user one). Until then
    // (or when it fails, with *error set) the journal keeps nothing.
    bool start(const QString& root = {}, QString* error = nullptr);
    bool isStarted() const { return !m_folder.isEmpty(); }
    QString root() const { return m_root; }
    QString folder() const { return m_folder; }
    QString entryPath(int index) const;

    // The gui reports each change of a document's text, so an unchanged one is not written again.
    void noteChanged(const DocumentWindow& window);
    // The steps that bring the journal up to date: a write for each document with unsaved
    // changes whose text changed since its entry was written (or that has none), a removal
    // for each entry whose document has nothing unsaved any more or has closed.
    std::vector<JournalTask> collect();
    // Collects and hands the steps to the runner.
    void update();
    // Brings the journal up to date here and now, once the runner has finished what it holds
    // (termination signals). False, with *error, when a step failed.
    bool flush(QString* error = nullptr);
    // A step that failed (on the runner): a document whose write failed counts as changed
    // again, so the next update writes it while it still has unsaved changes.
    void taskFailed(const JournalTask& task);
    // Writes one document's entry now, whatever its state; true when the journal holds its text.
    bool writeNow(int index, QString* error = nullptr);
    // The entry of a document goes (saved, or closed).
    void forget(int index);
    // A clean Exit: every entry and this process's folder go.
    void removeAll();

    // Orphans: takes the folders whose process is gone (their lock can be taken) and lists
    // their entries, oldest first. The folders stay taken until released or discarded.
    std::vector<OrphanEntry> adoptOrphans();
    // Later: the taken folders are left for the next start.
    void releaseOrphans();
    // Discard (or recovered): the taken folders' entries go, except those listed in keep
    // (which stay for the next start).
    void discardOrphans(const QStringList& keep = {});

    // How steps run and texts are taken (null: here and in order). The worker outlives its
    // use: whoever sets it sets null before it goes.
    void setWorker(JournalWorker* worker) { m_worker = worker; }

private:
    struct DocumentState {
        bool changed = true; // since its entry was written
        bool hasEntry = false;
    };
    struct Adopted {
        QString folder;
        std::shared_ptr<JournalLock> lock;
    };
    JournalTask writeTask(const Document& document);
    JournalTask removeTask(const Document& document) const;
    void documentClosed(const Document& document);
    void runTasks(std::vector<JournalTask> tasks);
    void waitForTasks();

    DocumentTable& m_table;
    JournalWorker* m_worker = nullptr;
    QMetaObject::Connection m_closedConnection;
    QString m_root;
    QString m_folder;
    std::unique_ptr<JournalLock> m_lock;
    QHash<const Document*, DocumentState> m_documents;
    std::vector<Adopted> m_adopted;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documents/journalcadence.h"
#include "documents/recoveryjournal.h"
#include "interfaces/journalworker.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QTimer>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class Document;
class Session;

// Keeps the recovery journal up to date while the user works: about two seconds after the
// typing stops (and while it goes on, at the latest every 3 s, or 20 s for a large page),
// the documents with unsaved changes are journaled. Their texts are copied on the gui thread
// (a copy of the control's bytes) and written by a worker thread, in order, so a large page
// never holds up a key. A failed write is tried again after a growing pause for as long as
// the document has changes its entry lacks.
class JournalKeeper : public QObject, public JournalWorker {
    Q_OBJECT
public:
    static constexpr int QuietMs = JournalCadence::QuietMs;

    explicit JournalKeeper(Session& session, const JournalCadence::Delays& delays = {}, QObject* parent = nullptr);
    ~JournalKeeper() override;

    // Waits until the worker has written everything it was given.
    void waitUntilIdle() override;
    void run(std::vector<JournalTask> tasks) override;
    // A copy of the text's bytes into the document's own buffer, reused once the worker has
    // let go of it, so a large page costs one copy, not fresh memory.
    QByteArray snapshot(const Document& document) override;
    // Tasks the worker has finished since the start (tests wait on it).
    int finishedTasks() const;

    // The longest wait while typing goes on, as the last change set it (tests read it).
    int latestInterval() const { return m_latest.interval(); }
    // The wait before the failed write is tried again; 0 when none is pending.
    int retryInterval() const { return m_retry.isActive() ? m_retry.interval() : 0; }

signals:
    // A journal step failed on the worker (its reason), tried again in retryMs.
    void stepFailed(const QString& reason, int retryMs);
    // A write succeeded after failures.
    void writesWorkAgain();

private:
    void watch(Document& document);
    void textChanged(const Document& document, qint64 bytes);
    void writeDue();
    void finished(const JournalTask& task, bool ok, const QString& why);
    void work();

    Session& m_session;
    RecoveryJournal& m_journal;
    JournalCadence::Delays m_delays;
    QTimer m_quiet;
    QTimer m_latest;
    QTimer m_retry;
    JournalRetry m_backOff;
    QHash<quint64, QByteArray> m_buffers; // by Document id

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<JournalTask> m_queue;
    bool m_busy = false;
    bool m_stop = false;
    int m_finished = 0;
    std::thread m_worker;
};

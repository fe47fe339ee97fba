#pragma once

#include "documents/journalcadence.h"
#include "documents/recoveryjournal.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class Masterform;
class Session;

// Keeps the recovery journal up to date while the user works: about two seconds after the
// typing stops (and while it goes on, at the latest every 3 s, or 20 s for a large page),
// the documents with unsaved changes are journaled. Their texts are copied on the gui thread
// (a copy of the control's bytes) and written by a worker thread, in order, so a large page
// never holds up a key. A failed write is tried again after a growing pause for as long as
// the document has changes its entry lacks.
class JournalKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int QuietMs = JournalCadence::QuietMs;

    explicit JournalKeeper(Session& session, QObject* parent = nullptr);
    ~JournalKeeper() override;

    // Waits until the worker has written everything it was given.
    void waitUntilIdle();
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
    void watchNewWindows();
    void textChanged(Masterform* form);
    void writeDue();
    void submit(std::vector<JournalTask> tasks);
    void finished(const JournalTask& task, bool ok, const QString& why);
    QByteArray snapshot(DocumentWindow& window);
    void work();

    Session& m_session;
    RecoveryJournal& m_journal;
    QTimer m_quiet;
    QTimer m_latest;
    QTimer m_retry;
    JournalRetry m_backOff;
    QHash<const Masterform*, QPointer<Masterform>> m_watched;
    QHash<const DocumentWindow*, QByteArray> m_buffers;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<JournalTask> m_queue;
    bool m_busy = false;
    bool m_stop = false;
    int m_finished = 0;
    std::thread m_worker;
};

#pragma once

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
// typing stops (and at the latest every MaxDelayMs while it goes on), the documents with
// unsaved changes are journaled. Their texts are copied on the gui thread (a copy of the
// control's bytes) and written by a worker thread, in order, so a large page never
// holds up a key.
class JournalKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int QuietMs = 2000;
    static constexpr int MaxDelayMs = 20000;

    explicit JournalKeeper(Session& session, QObject* parent = nullptr);
    ~JournalKeeper() override;

    // Waits until the worker has written everything it was given.
    void waitUntilIdle();
    // Tasks the worker has finished since the start (tests wait on it).
    int finishedTasks() const;

signals:
    // A journal step failed on the worker (its reason).
    void stepFailed(const QString& reason);

private:
    void watchNewWindows();
    void textChanged(Masterform* form);
    void writeDue();
    void submit(std::vector<JournalTask> tasks);
    QByteArray snapshot(DocumentWindow& window);
    void work();

    Session& m_session;
    RecoveryJournal& m_journal;
    QTimer m_quiet;
    QTimer m_latest;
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

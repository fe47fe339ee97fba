// SPDX-License-Identifier: GPL-3.0-or-later
#include "journalkeeper.h"

#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"

#include "app/session.h"
#include "app/subsystems.h"
#include "documents/documenttable.h"
#include "interfaces/editbuffer.h"

JournalKeeper::JournalKeeper(Session& session, const JournalCadence::Delays& delays, QObject* parent)
    : QObject(parent), m_session(session), m_journal(session.subsystems().recoveryJournal()), m_delays(delays)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(m_delays.quietMs);
    m_latest.setSingleShot(true);
    m_latest.setInterval(m_delays.shortMaxMs);
    m_retry.setSingleShot(true);
    connect(&m_quiet, &QTimer::timeout, this, &JournalKeeper::writeDue);
    connect(&m_latest, &QTimer::timeout, this, &JournalKeeper::writeDue);
    connect(&m_retry, &QTimer::timeout, this, &JournalKeeper::writeDue);
    DocumentTable& table = session.table();
    connect(&table, &DocumentTable::opened, this, &JournalKeeper::watch);
    connect(&table, &DocumentTable::closed, this, [this](Document& d) {
        m_buffers.remove(d.id());
        // Its entry goes soon, with those of documents saved meanwhile.
        if (!m_quiet.isActive())
            m_quiet.start();
    });

    m_journal.setWorker(this);
    m_worker = std::thread([this] { work(); });
    for (Document* d : table.documents())
        watch(*d);
}

JournalKeeper::~JournalKeeper()
{
    waitUntilIdle();
    m_journal.setWorker(nullptr);
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_worker.join();
}

void JournalKeeper::watch(Document& document)
{
    if (auto* form = dynamic_cast<Masterform*>(&document.window())) {
        const Document* d = &document;
        ScintillaEditBuffer* editor = form->editor();
        // The connections end with the window's control, which goes before its Document.
        const auto changed = [this, d, editor] {
            textChanged(*d, editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
        };
        connect(editor, &ScintillaEditBuffer::textEdited, this, changed);
        // A key that leaves the text as it was still marks the document modified.
        connect(editor, &ScintillaEditBuffer::characterKeyTyped, this, changed);
    }
    if (!m_quiet.isActive())
        m_quiet.start();
}

void JournalKeeper::textChanged(const Document& document, qint64 bytes)
{
    m_journal.noteChanged(document.window());
    m_quiet.start();
    // The page being typed into decides how long the journal may wait; a small page typed
    // into while a large one's long wait runs shortens it.
    const int delay = m_delays.maxDelayMs(bytes);
    if (!m_latest.isActive()) {
        m_latest.start(delay);
    } else if (delay < m_latest.remainingTime()) {
        m_latest.start(delay);
    }
}

void JournalKeeper::writeDue()
{
    m_quiet.stop();
    m_latest.stop();
    m_retry.stop();
    m_journal.update();
}

QByteArray JournalKeeper::snapshot(const Document& document)
{
    QByteArray& buffer = m_buffers[document.id()];
    if (!buffer.isDetached())
        buffer = QByteArray();
    buffer.resize(0); // keeps the memory for the copy
    document.text().readTextUtf8([&buffer](const char* data, qsizetype size) { buffer.append(data, size); });
    return buffer;
}

void JournalKeeper::run(std::vector<JournalTask> tasks)
{
    {
        std::lock_guard lock(m_mutex);
        for (JournalTask& t : tasks)
            m_queue.push_back(std::move(t));
    }
    m_wake.notify_one();
}

void JournalKeeper::waitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

void JournalKeeper::finished(const JournalTask& task, bool ok, const QString& why)
{
    if (ok) {
        if (task.kind == JournalTask::Kind::Write && m_backOff.failing()) {
            m_backOff.succeeded();
            emit writesWorkAgain();
        }
        return;
    }
    m_journal.taskFailed(task);
    // One pending try at a time; a burst of failures counts once.
    if (!m_retry.isActive())
        m_retry.start(m_backOff.failed());
    emit stepFailed(why, m_retry.interval());
}

int JournalKeeper::finishedTasks() const
{
    std::lock_guard lock(m_mutex);
    return m_finished;
}

void JournalKeeper::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_queue.empty() && m_stop)
            return;
        JournalTask task = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        lock.unlock();
        QString why;
        const bool ok = task.run(&why);
        task.text = {}; // the text's buffer is free again before the gui next copies into it
        task.header = {};
        QMetaObject::invokeMethod(
            this, [this, task, ok, why] { finished(task, ok, why); }, Qt::QueuedConnection);
        lock.lock();
        m_busy = false;
        ++m_finished;
        if (m_queue.empty())
            m_idle.notify_all();
    }
}

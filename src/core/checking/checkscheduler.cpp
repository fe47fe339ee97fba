// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkscheduler.h"

#include "documents/documenttable.h"
#include "interfaces/documentwindow.h"
#include "interfaces/editbuffer.h"

namespace {

// The page's UTF-8 bytes as the buffer holds them: no conversion on the gui thread.
QByteArray snapshot(const EditBuffer& text)
{
    QByteArray bytes;
    text.readTextUtf8([&bytes](const char* data, qsizetype size) { bytes.append(data, size); });
    return bytes;
}

} // namespace

CheckScheduler::CheckScheduler(DocumentTable& table, bool enabled) : m_table(table), m_enabled(enabled)
{
    // Starting a running timer begins its interval anew, so a burst of edits ends in one timeout
    // after the last of them.
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(QuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &CheckScheduler::checkDue);
    connect(&table, &DocumentTable::closed, this, &CheckScheduler::forget);
    // Started last, when the members the worker uses are built and the timer is set up.
    m_worker = std::thread([this] { work(); });
}

CheckScheduler::~CheckScheduler()
{
    {
        // The flag is set under the mutex so that the worker cannot miss it between testing its
        // condition and going to sleep.
        std::lock_guard lock(m_mutex);
        m_queue.clear();
        m_stop = true;
    }
    m_wake.notify_all();
    // Waits for a check in progress to end; the worker uses the validator, the queues and the
    // mutex, which must not be destroyed before it stops.
    m_worker.join();
}

void CheckScheduler::setValidator(std::unique_ptr<HtmlValidator> validator)
{
    // The worker reads m_validator without a lock, so it may be replaced only when no job is
    // queued or running.
    waitUntilIdle();
    m_validator = std::move(validator);
}

void CheckScheduler::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled) {
        m_quiet.stop();
        m_due.clear();
    }
}

void CheckScheduler::textEdited(DocumentWindow& window)
{
    const Document* document = m_table.of(&window);
    if (!document)
        return;
    Entry& e = m_entries[document->id()];
    // Counted even while checking is off, so a result still under way for the older text is
    // recognised as stale.
    ++e.revision;
    if (!m_enabled)
        return;
    m_due.insert(document->id());
    m_quiet.start();
}

void CheckScheduler::checkDue()
{
    // Emptied before the loop, so an edit made by a listener of resultChanged goes into the next
    // round instead of changing the set being read.
    const QSet<quint64> due = std::exchange(m_due, {});
    for (Document* document : m_table.documents()) {
        if (!due.contains(document->id()))
            continue;
        if (document->text().length() > LargePageChars) {
            // Only the status changes: a result from an earlier check stays in the entry.
            m_entries[document->id()].status = Status::TooLarge;
            emit resultChanged(&document->window());
            continue;
        }
        submit(*document);
    }
}

void CheckScheduler::checkNow(DocumentWindow& window)
{
    Document* document = m_table.of(&window);
    if (!document)
        return;
    // The pause may still be running for this page; without this the timer would check the same
    // text again.
    m_due.remove(document->id());
    submit(*document);
}

void CheckScheduler::submit(Document& document)
{
    const quint64 id = document.id();
    Entry& e = m_entries[id];
    // The text is copied here, together with its revision, so the worker never touches the
    // document.
    Job job{id, e.revision, {snapshot(document.text()), document.fileName()}};
    e.status = Status::Waiting;
    {
        std::lock_guard lock(m_mutex);
        // A queued check of the same page would only be dropped as stale: the new one replaces it.
        for (auto it = m_queue.begin(); it != m_queue.end();)
            it = it->documentId == id ? m_queue.erase(it) : it + 1;
        m_queue.push_back(std::move(job));
    }
    m_wake.notify_one();
    emit resultChanged(&document.window());
}

const CheckScheduler::Entry* CheckScheduler::entry(const DocumentWindow* window) const
{
    const Document* document = m_table.of(window);
    const auto it = document ? m_entries.constFind(document->id()) : m_entries.constEnd();
    // Points into the hash, so it must not be kept across a change of the entries.
    return it == m_entries.constEnd() ? nullptr : &*it;
}

void CheckScheduler::forget(const Document& document)
{
    const quint64 id = document.id();
    m_entries.remove(id);
    m_due.remove(id);
    std::lock_guard lock(m_mutex);
    for (auto it = m_queue.begin(); it != m_queue.end();)
        it = it->documentId == id ? m_queue.erase(it) : it + 1;
}


void CheckScheduler::waitUntilIdle()
{
    {
        std::unique_lock lock(m_mutex);
        // An empty queue is not enough: the worker takes its job out before checking it, and
        // m_busy covers that time.
        m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
    }
    // The worker's queued call may not have run yet. When it does, it finds m_done empty and does
    // nothing.
    deliverFinished();
}

void CheckScheduler::deliverFinished()
{
    std::deque<Done> done;
    {
        std::lock_guard lock(m_mutex);
        // Taken out under the lock but delivered without it: deliver emits a signal, and a
        // listener that asks for a new check would otherwise wait for the mutex its own thread
        // holds.
        done.swap(m_done);
    }
    for (Done& d : done)
        deliver(d.documentId, d.revision, std::move(d.result));
}

void CheckScheduler::deliver(quint64 documentId, quint64 revision, CheckResult result)
{
    // Counts dropped results as well.
    ++m_finished;
    const auto it = m_entries.find(documentId);
    Document* document = m_table.withId(documentId);
    if (it == m_entries.end() || !document)
        return; // closed meanwhile
    Entry& e = *it;
    // Text copied at revision 7 and edited once during the check is now at 8, so the result for 7
    // is dropped.
    if (revision != e.revision)
        return; // the text changed meanwhile: a newer check is on its way
    e.result = std::move(result);
    e.hasResult = true;
    e.checkedRevision = revision;
    e.status = Status::Checked;
    emit resultChanged(&document->window());
}

void CheckScheduler::work()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_stop)
                return;
            job = std::move(m_queue.front());
            m_queue.pop_front();
            m_busy = true;
        }
        // Runs without the lock, so edits and new submissions do not wait for a long check.
        CheckResult result = PageChecker::check(job.input, m_validator.get());
        job.input = {}; // the copy goes as soon as it is checked
        {
            std::lock_guard lock(m_mutex);
            // Stored in the same locked step that clears m_busy, so whoever sees the worker idle
            // also finds its last result.
            m_done.push_back({job.documentId, job.revision, std::move(result)});
            m_busy = false;
        }
        m_idle.notify_all();
        // Entries and documents belong to the scheduler's thread, so delivery is posted to its
        // event loop.
        QMetaObject::invokeMethod(this, &CheckScheduler::deliverFinished, Qt::QueuedConnection);
    }
}

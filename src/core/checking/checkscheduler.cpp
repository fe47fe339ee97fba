// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkscheduler.h"

#include "app/session.h"
#include "interfaces/documentwindow.h"
#include "interfaces/editbuffer.h"

CheckScheduler::CheckScheduler(Session& session) : m_session(session)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(QuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &CheckScheduler::checkDue);
    connect(&session, &Session::documentTableChanged, this, &CheckScheduler::forgetClosedWindows);
    m_snapshot = [](DocumentWindow& window) { return window.textbox().text().toUtf8(); };
    m_enabled = session.ValidateEnabled != 0;
    m_worker = std::thread([this] { work(); });
}

CheckScheduler::~CheckScheduler()
{
    {
        std::lock_guard lock(m_mutex);
        m_queue.clear();
        m_stop = true;
    }
    m_wake.notify_all();
    m_worker.join();
}

void CheckScheduler::setValidator(std::unique_ptr<HtmlValidator> validator)
{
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
    Entry& e = m_entries[&window];
    ++e.revision;
    if (!m_enabled)
        return;
    m_due.insert(&window);
    m_quiet.start();
}

void CheckScheduler::checkDue()
{
    const QSet<const DocumentWindow*> due = std::exchange(m_due, {});
    for (DocumentWindow* window : m_session.openDocuments()) {
        if (!due.contains(window))
            continue;
        Entry& e = m_entries[window];
        if (window->textbox().length() > LargePageChars) {
            e.status = Status::TooLarge;
            emit resultChanged(window);
            continue;
        }
        submit(*window);
    }
}

void CheckScheduler::checkNow(DocumentWindow& window)
{
    m_due.remove(&window);
    submit(window);
}

void CheckScheduler::submit(DocumentWindow& window)
{
    Entry& e = m_entries[&window];
    Job job{&window, e.revision, {m_snapshot(window), window.dialogcontrol().FileName}};
    e.status = Status::Waiting;
    {
        std::lock_guard lock(m_mutex);
        // A queued check of the same page would only be dropped as stale: the new one replaces it.
        for (auto it = m_queue.begin(); it != m_queue.end();)
            it = it->window == &window ? m_queue.erase(it) : it + 1;
        m_queue.push_back(std::move(job));
    }
    m_wake.notify_one();
    emit resultChanged(&window);
}

const CheckScheduler::Entry* CheckScheduler::entry(const DocumentWindow* window) const
{
    const auto it = m_entries.constFind(window);
    return it == m_entries.constEnd() ? nullptr : &*it;
}

void CheckScheduler::forgetClosedWindows()
{
    QSet<const DocumentWindow*> open;
    for (DocumentWindow* w : m_session.openDocuments())
        open.insert(w);
    m_entries.removeIf([&open](const auto& item) { return !open.contains(item.key()); });
    m_due.removeIf([&open](const DocumentWindow* w) { return !open.contains(w); });
    std::lock_guard lock(m_mutex);
    for (auto it = m_queue.begin(); it != m_queue.end();)
        it = open.contains(it->window) ? it + 1 : m_queue.erase(it);
}

void CheckScheduler::waitUntilIdle()
{
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
    }
    deliverFinished();
}

void CheckScheduler::deliverFinished()
{
    std::deque<Done> done;
    {
        std::lock_guard lock(m_mutex);
        done.swap(m_done);
    }
    for (Done& d : done)
        deliver(d.window, d.revision, std::move(d.result));
}

void CheckScheduler::deliver(const DocumentWindow* window, quint64 revision, CheckResult result)
{
    ++m_finished;
    const auto it = m_entries.find(window);
    if (it == m_entries.end())
        return; // closed meanwhile
    Entry& e = *it;
    if (revision != e.revision)
        return; // the text changed meanwhile: a newer check is on its way
    e.result = std::move(result);
    e.hasResult = true;
    e.checkedRevision = revision;
    e.status = Status::Checked;
    emit resultChanged(window);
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
        CheckResult result = PageChecker::check(job.input, m_validator.get());
        job.input = {}; // the copy goes as soon as it is checked
        {
            std::lock_guard lock(m_mutex);
            m_done.push_back({job.window, job.revision, std::move(result)});
            m_busy = false;
        }
        m_idle.notify_all();
        QMetaObject::invokeMethod(this, &CheckScheduler::deliverFinished, Qt::QueuedConnection);
    }
}

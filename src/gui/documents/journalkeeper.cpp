#include "journalkeeper.h"

#include "app/masterform.h"
#include "app/scintillaeditbuffer.h"

#include "app/session.h"
#include "app/subsystems.h"

#include <cstring>

JournalKeeper::JournalKeeper(Session& session, QObject* parent)
    : QObject(parent), m_session(session), m_journal(session.subsystems().recoveryJournal())
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(QuietMs);
    m_latest.setSingleShot(true);
    m_latest.setInterval(JournalCadence::ShortMaxDelayMs);
    m_retry.setSingleShot(true);
    connect(&m_quiet, &QTimer::timeout, this, &JournalKeeper::writeDue);
    connect(&m_latest, &QTimer::timeout, this, &JournalKeeper::writeDue);
    connect(&m_retry, &QTimer::timeout, this, &JournalKeeper::writeDue);
    connect(&session, &Session::documentTableChanged, this, &JournalKeeper::watchNewWindows);

    m_journal.runner = [this](std::vector<JournalTask> tasks) { submit(std::move(tasks)); };
    m_journal.waitForRunner = [this] { waitUntilIdle(); };
    m_journal.snapshot = [this](DocumentWindow& window) { return snapshot(window); };
    m_worker = std::thread([this] { work(); });
    watchNewWindows();
}

JournalKeeper::~JournalKeeper()
{
    waitUntilIdle();
    m_journal.runner = nullptr;
    m_journal.waitForRunner = nullptr;
    m_journal.snapshot = nullptr;
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_worker.join();
}

void JournalKeeper::watchNewWindows()
{
    for (auto it = m_watched.begin(); it != m_watched.end();) {
        if (!it.value()) {
            m_buffers.remove(static_cast<const DocumentWindow*>(it.key()));
            it = m_watched.erase(it);
        } else {
            ++it;
        }
    }
    for (DocumentWindow* window : m_session.openDocuments()) {
        auto* form = dynamic_cast<Masterform*>(window);
        if (!form || m_watched.contains(form))
            continue;
        m_watched.insert(form, form);
        connect(form->editor(), &ScintillaEditBuffer::textEdited, this, [this, form] { textChanged(form); });
        // A key that leaves the text as it was still marks the document modified.
        connect(form->editor(), &ScintillaEditBuffer::characterKeyTyped, this, [this, form] { textChanged(form); });
    }
    // Saved or closed documents lose their entries soon, too.
    if (!m_quiet.isActive())
        m_quiet.start();
}

void JournalKeeper::textChanged(Masterform* form)
{
    m_journal.noteChanged(*form);
    m_quiet.start();
    // The page being typed into decides how long the journal may wait; a small page typed
    // into while a large one's long wait runs shortens it.
    const int delay = JournalCadence::maxDelayMs(form->editor()->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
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

QByteArray JournalKeeper::snapshot(DocumentWindow& window)
{
    auto* form = dynamic_cast<Masterform*>(&window);
    if (!form)
        return window.textbox().text().toUtf8();
    // The control's own bytes are its UTF-8 text. The buffer of the last copy is reused once
    // the worker has let go of it, so a large page costs one memcpy, not fresh pages.
    QByteArray& buffer = m_buffers[&window];
    const long size = form->editor()->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const char* bytes =
        reinterpret_cast<const char*>(form->editor()->SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    if (!buffer.isDetached())
        buffer = QByteArray();
    buffer.resize(size);
    if (size > 0)
        std::memcpy(buffer.data(), bytes, size_t(size));
    return buffer;
}

void JournalKeeper::submit(std::vector<JournalTask> tasks)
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

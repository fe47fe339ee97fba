#include "recoveryjournal.h"

#include "documentsstate.h"
#include "journallock.h"

#include "app/session.h"
#include "app/subsystems.h"
#include "app/userdata.h"
#include "interfaces/documentwindow.h"
#include "interfaces/editbuffer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString EntryPrefix = QStringLiteral("document-");
const QString EntrySuffix = QStringLiteral(".entry");

QStringList entryFiles(const QString& folder)
{
    return QDir(folder).entryList({EntryPrefix + QLatin1Char('*') + EntrySuffix}, QDir::Files | QDir::Hidden,
                                  QDir::Name);
}

void removeFolder(const QString& folder)
{
    QDir(folder).removeRecursively();
}

} // namespace

bool JournalTask::run(QString* error) const
{
    if (kind == Kind::Remove) {
        if (QFile::remove(path) || !QFile::exists(path))
            return true;
        if (error)
            *error = path + QStringLiteral(": cannot be removed");
        return false;
    }
    return UserData::replaceFile(path, {QByteArrayView(header), QByteArrayView(text)}, error);
}

RecoveryJournal::RecoveryJournal(Session& session) : m_session(session)
{
    // A window that closed (after a save, or "No" at its close prompt) takes its entry along.
    QObject::connect(&session, &Session::documentTableChanged, &session, [this] { forgetClosedDocuments(); });
}

RecoveryJournal::~RecoveryJournal()
{
    waitForTasks();
    releaseOrphans();
    if (!isStarted())
        return;
    // Ending with nothing unsaved leaves no trace; an entry left here is recovered next time.
    const bool empty = entryFiles(m_folder).isEmpty();
    m_lock->unlock();
    if (empty)
        removeFolder(m_folder);
}

bool RecoveryJournal::start(const QString& root, QString* error)
{
    if (isStarted())
        return true;
    QString base = root;
    if (base.isEmpty()) {
        base = UserData::subfolder(QStringLiteral("recovery"), error);
        if (base.isEmpty())
            return false;
    } else if (!UserData::ensurePrivateFolder(base, error)) {
        return false;
    }
    // A folder of its own, named so that no earlier process with the same PID had it.
    const QString stem = QStringLiteral("%1/session-%2-%3")
                             .arg(base)
                             .arg(QCoreApplication::applicationPid())
                             .arg(QDateTime::currentMSecsSinceEpoch());
    for (int n = 0; n < 100; ++n) {
        const QString candidate = n == 0 ? stem : stem + QLatin1Char('-') + QString::number(n);
        if (::mkdir(QFile::encodeName(candidate).constData(), 0700) != 0) {
            if (errno == EEXIST)
                continue;
            if (error)
                *error = candidate + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        m_lock = JournalLock::take(candidate, nullptr, error);
        if (!m_lock) {
            removeFolder(candidate);
            return false;
        }
        m_root = base;
        m_folder = candidate;
        return true;
    }
    if (error)
        *error = base + QStringLiteral(": no free name for this process's folder");
    return false;
}

QString RecoveryJournal::entryPath(int index) const
{
    return m_folder + QLatin1Char('/') + EntryPrefix + QString::number(index) + EntrySuffix;
}

void RecoveryJournal::noteChanged(const DocumentWindow& window)
{
    const int index = m_session.indexOf(&window);
    if (index < 0)
        return;
    DocumentState& d = m_documents[index];
    if (d.window != &window)
        d = {&window, true, d.hasEntry};
    d.changed = true;
}

JournalTask RecoveryJournal::writeTask(int index, DocumentWindow& window)
{
    RecoveryEntry e;
    e.caption = window.caption();
    e.fileName = window.dialogcontrol().FileName;
    e.format = m_session.subsystems().documents().formatOf(index);
    e.identity = m_session.subsystems().documents().identityOf(index);
    JournalTask t;
    t.kind = JournalTask::Kind::Write;
    t.index = index;
    t.path = entryPath(index);
    t.text = snapshot ? snapshot(window) : window.textbox().text().toUtf8();
    t.header = RecoveryFormat::header(e, t.text.size());
    return t;
}

JournalTask RecoveryJournal::removeTask(int index) const
{
    JournalTask t;
    t.kind = JournalTask::Kind::Remove;
    t.index = index;
    t.path = entryPath(index);
    return t;
}

std::vector<JournalTask> RecoveryJournal::collect()
{
    std::vector<JournalTask> tasks;
    if (!isStarted())
        return tasks;
    for (DocumentWindow* window : m_session.openDocuments()) {
        const int index = m_session.indexOf(window);
        DocumentState& d = m_documents[index];
        if (d.window != window)
            d = {window, true, d.hasEntry};
        if (m_session.hasUnsavedChanges(index)) {
            if (d.changed || !d.hasEntry) {
                tasks.push_back(writeTask(index, *window));
                d.changed = false;
                d.hasEntry = true;
            }
        } else if (d.hasEntry) {
            tasks.push_back(removeTask(index));
            d.hasEntry = false;
        }
    }
    dropClosedDocuments(tasks);
    return tasks;
}

// Windows that closed (or whose slot another window took) lose their entries.
void RecoveryJournal::dropClosedDocuments(std::vector<JournalTask>& tasks)
{
    for (auto it = m_documents.begin(); it != m_documents.end();) {
        if (m_session.openDocument(it.key()) == it->window) {
            ++it;
            continue;
        }
        if (it->hasEntry)
            tasks.push_back(removeTask(it.key()));
        it = m_documents.erase(it);
    }
}

void RecoveryJournal::runTasks(std::vector<JournalTask> tasks)
{
    if (tasks.empty())
        return;
    if (runner) {
        runner(std::move(tasks));
        return;
    }
    for (const JournalTask& t : tasks)
        if (!t.run())
            taskFailed(t);
}

void RecoveryJournal::taskFailed(const JournalTask& task)
{
    auto it = m_documents.find(task.index);
    if (it == m_documents.end() || task.path != entryPath(task.index))
        return;
    if (task.kind == JournalTask::Kind::Write)
        it->changed = true;
    else
        it->hasEntry = true; // still there: the next update removes it again
}

void RecoveryJournal::waitForTasks()
{
    if (waitForRunner)
        waitForRunner();
}

void RecoveryJournal::update()
{
    runTasks(collect());
}

bool RecoveryJournal::flush(QString* error)
{
    waitForTasks();
    bool ok = true;
    for (const JournalTask& t : collect()) {
        if (t.run(error))
            continue;
        taskFailed(t);
        ok = false;
    }
    return ok;
}

bool RecoveryJournal::writeNow(int index, QString* error)
{
    DocumentWindow* window = m_session.openDocument(index);
    if (!isStarted() || !window) {
        if (error)
            *error = QStringLiteral("the recovery journal is not kept");
        return false;
    }
    waitForTasks();
    DocumentState& d = m_documents[index];
    d.window = window;
    const bool ok = writeTask(index, *window).run(error);
    d.hasEntry = d.hasEntry || ok;
    d.changed = !ok;
    return ok;
}

void RecoveryJournal::forget(int index)
{
    auto it = m_documents.find(index);
    if (it == m_documents.end())
        return;
    // Marked changed: an edit after the save writes the entry anew.
    it->changed = true;
    if (!it->hasEntry)
        return;
    it->hasEntry = false;
    runTasks({removeTask(index)});
}

void RecoveryJournal::forgetClosedDocuments()
{
    std::vector<JournalTask> tasks;
    dropClosedDocuments(tasks);
    runTasks(std::move(tasks));
}

void RecoveryJournal::removeAll()
{
    waitForTasks();
    m_documents.clear();
    if (!isStarted())
        return;
    for (const QString& name : entryFiles(m_folder))
        QFile::remove(m_folder + QLatin1Char('/') + name);
}

std::vector<OrphanEntry> RecoveryJournal::adoptOrphans()
{
    std::vector<OrphanEntry> found;
    if (m_root.isEmpty())
        return found;
    const QDir root(m_root);
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString folder = root.filePath(name);
        if (folder == m_folder || QFileInfo(folder).isSymLink())
            continue;
        if (std::any_of(m_adopted.begin(), m_adopted.end(), [&](const Adopted& a) { return a.folder == folder; }))
            continue;
        // Taken only when no running process holds it, whatever the file says.
        std::unique_ptr<JournalLock> lock = JournalLock::take(folder);
        if (!lock)
            continue;
        const QStringList entries = entryFiles(folder);
        if (entries.isEmpty()) {
            // A process that ended with nothing unsaved but could not tidy up.
            lock->unlock();
            removeFolder(folder);
            continue;
        }
        m_adopted.push_back({folder, std::shared_ptr<JournalLock>(lock.release())});
        for (const QString& e : entries) {
            OrphanEntry o;
            o.path = folder + QLatin1Char('/') + e;
            if (std::optional<RecoveryEntry> header = RecoveryFormat::load(o.path, true)) {
                o.entry = *header;
                o.readable = true;
            } else {
                o.entry.changed = QFileInfo(o.path).lastModified();
            }
            found.push_back(o);
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const OrphanEntry& a, const OrphanEntry& b) { return a.entry.changed < b.entry.changed; });
    return found;
}

void RecoveryJournal::releaseOrphans()
{
    for (Adopted& a : m_adopted)
        a.lock->unlock();
    m_adopted.clear();
}

void RecoveryJournal::discardOrphans(const QStringList& keep)
{
    for (Adopted& a : m_adopted) {
        for (const QString& name : entryFiles(a.folder)) {
            const QString path = a.folder + QLatin1Char('/') + name;
            if (!keep.contains(path))
                QFile::remove(path);
        }
        const bool empty = entryFiles(a.folder).isEmpty();
        a.lock->unlock();
        if (empty)
            removeFolder(a.folder);
    }
    m_adopted.clear();
}

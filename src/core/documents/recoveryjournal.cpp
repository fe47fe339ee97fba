// SPDX-License-Identifier: GPL-3.0-or-later
#include "recoveryjournal.h"

#include "documenttable.h"
#include "journallock.h"

#include "app/userdata.h"
#include "interfaces/documentwindow.h"
#include "interfaces/editbuffer.h"
#include "interfaces/journalworker.h"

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

// Keeps an entry file for each document with unsaved changes in a locked folder of this process,
// and takes over folders that ended processes left. start() must succeed before entries are
// written. Then update() has collect() compare the documents with m_documents and turn the
// differences into write and remove tasks, which run on the worker if one is set, otherwise in
// place; taskFailed() corrects the state after a failure. flush(), writeNow() and removeAll() wait
// for the worker first, so that older tasks cannot land after their own. Adopted folders stay
// locked until releaseOrphans() or discardOrphans().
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

// The journal is not a QObject, so the table serves as the context of the connection. The
// destructor has to cut it, or a document closed later would call into a destroyed journal.
RecoveryJournal::RecoveryJournal(DocumentTable& table) : m_table(table)
{
    // A window that closed (after a save, or "No" at its close prompt) takes its entry along.
    m_closedConnection =
        QObject::connect(&table, &DocumentTable::closed, &table, [this](Document& d) { documentClosed(d); });
}

RecoveryJournal::~RecoveryJournal()
{
    QObject::disconnect(m_closedConnection);
    // Tasks still running may write into the folder, so they must end before it is checked for
    // entries and unlocked.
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
        // mkdir() both tests and claims the name: it fails with EEXIST when anything is there,
        // even a link, so the folder used is one made here. Mode 0700 keeps other users out. The
        // names tried are the stem, then the stem with -1 up to -99.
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
        // Set only after the folder is made and locked, because isStarted() goes by m_folder and
        // adoptOrphans() by m_root.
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
    if (const Document* d = m_table.of(&window))
        m_documents[d].changed = true;
}

JournalTask RecoveryJournal::writeTask(const Document& document)
{
    RecoveryEntry e;
    e.caption = document.window().caption();
    e.fileName = document.fileName();
    e.format = document.decision().format;
    e.identity = document.identity();
    e.stamp = document.diskStamp();
    JournalTask t;
    t.kind = JournalTask::Kind::Write;
    t.index = document.index();
    // Indexes can be reused; the id lets taskFailed() tell whether the index still means this
    // document.
    t.documentId = document.id();
    t.path = entryPath(t.index);
    t.text = m_worker ? m_worker->snapshot(document) : document.text().text().toUtf8();
    // The text has to be taken first, since the header records its size in UTF-8 bytes: "é" counts
    // as 2.
    t.header = RecoveryFormat::header(e, t.text.size());
    return t;
}

JournalTask RecoveryJournal::removeTask(const Document& document) const
{
    JournalTask t;
    t.kind = JournalTask::Kind::Remove;
    t.index = document.index();
    t.documentId = document.id();
    t.path = entryPath(t.index);
    return t;
}

// The state is updated as if each returned task had already succeeded. The caller must therefore
// run them all and pass each failure to taskFailed(), or a lost write would not be tried again
// until the next edit.
std::vector<JournalTask> RecoveryJournal::collect()
{
    std::vector<JournalTask> tasks;
    if (!isStarted())
        return tasks;
    for (const Document* document : m_table.documents()) {
        DocumentState& d = m_documents[document];
        if (document->hasUnsavedChanges()) {
            // A document seen for the first time gets a state with changed set and no entry, so
            // unsaved work is written even if noteChanged() was never called for it.
            if (d.changed || !d.hasEntry) {
                tasks.push_back(writeTask(*document));
                d.changed = false;
                d.hasEntry = true;
            }
        } else if (d.hasEntry) {
            tasks.push_back(removeTask(*document));
            d.hasEntry = false;
        }
    }
    return tasks;
}

// A closed document's entry goes with it.
void RecoveryJournal::documentClosed(const Document& document)
{
    const auto it = m_documents.constFind(&document);
    if (it == m_documents.constEnd())
        return;
    const bool hadEntry = it->hasEntry;
    // The key is a pointer, and a later Document may get the same address; a state left behind
    // would then be taken for its own.
    m_documents.erase(it);
    if (hadEntry)
        runTasks({removeTask(document)});
}

void RecoveryJournal::runTasks(std::vector<JournalTask> tasks)
{
    if (tasks.empty())
        return;
    if (m_worker) {
        m_worker->run(std::move(tasks));
        return;
    }
    for (const JournalTask& t : tasks)
        if (!t.run())
            taskFailed(t);
}

void RecoveryJournal::taskFailed(const JournalTask& task)
{
    // The result may arrive after the document closed or its index went to another one. Such a
    // late failure must not alter the state of the newcomer.
    const Document* document = m_table.at(task.index);
    if (!document || document->id() != task.documentId || task.path != entryPath(task.index))
        return;
    auto it = m_documents.find(document);
    if (it == m_documents.end())
        return;
    // hasEntry stays set after a failed write, so collect() writes again while there are unsaved
    // changes and otherwise removes whatever the attempt left.
    if (task.kind == JournalTask::Kind::Write)
        it->changed = true;
    else
        it->hasEntry = true; // still there: the next update removes it again
}

void RecoveryJournal::waitForTasks()
{
    if (m_worker)
        m_worker->waitUntilIdle();
}

void RecoveryJournal::update()
{
    runTasks(collect());
}

bool RecoveryJournal::flush(QString* error)
{
    // A write queued earlier holds older text and could otherwise replace the newer entry made
    // here. Failures it reports before the wait ends are also picked up by collect().
    waitForTasks();
    bool ok = true;
    for (const JournalTask& t : collect()) {
        // One failure does not stop the loop: the remaining documents still get their entries.
        if (t.run(error))
            continue;
        taskFailed(t);
        ok = false;
    }
    return ok;
}

bool RecoveryJournal::writeNow(int index, QString* error)
{
    const Document* document = m_table.at(index);
    if (!isStarted() || !document) {
        if (error)
            *error = QStringLiteral("the recovery journal is not kept");
        return false;
    }
    waitForTasks();
    DocumentState& d = m_documents[document];
    const bool ok = writeTask(*document).run(error);
    // A failed write does not clear hasEntry, because an earlier entry may still be on disk and
    // must be removed later.
    d.hasEntry = d.hasEntry || ok;
    d.changed = !ok;
    return ok;
}

void RecoveryJournal::forget(int index)
{
    const Document* document = m_table.at(index);
    auto it = m_documents.find(document);
    if (!document || it == m_documents.end())
        return;
    // Marked changed: an edit after the save writes the entry anew.
    it->changed = true;
    if (!it->hasEntry)
        return;
    it->hasEntry = false;
    runTasks({removeTask(*document)});
}

void RecoveryJournal::removeAll()
{
    // A write still under way could otherwise put an entry back after the deletion. The folder
    // itself goes in the destructor, once it is found empty.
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
        // This process's own folder is no orphan, and links are passed over so that entries are
        // read and deleted only in real folders below the root.
        if (folder == m_folder || QFileInfo(folder).isSymLink())
            continue;
        // Folders taken by an earlier call are not listed again, so a second call returns only
        // what is new.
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
        // Keeping the lock stops another process from offering the same entries while the user
        // decides.
        m_adopted.push_back({folder, std::shared_ptr<JournalLock>(lock.release())});
        for (const QString& e : entries) {
            OrphanEntry o;
            o.path = folder + QLatin1Char('/') + e;
            if (std::optional<RecoveryEntry> header = RecoveryFormat::load(o.path, true)) {
                o.entry = *header;
                o.readable = true;
            } else {
                // An unreadable entry is listed too, with the time of its file so that it can be
                // sorted among the others.
                o.entry.changed = QFileInfo(o.path).lastModified();
            }
            found.push_back(o);
        }
    }
    // Stable, so entries with equal times keep the order of their folders and names.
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
            // Paths are compared as plain strings, so keep must hold them just as adoptOrphans()
            // gave them in OrphanEntry::path.
            if (!keep.contains(path))
                QFile::remove(path);
        }
        // Listed again after the deletion: a folder that still holds a kept entry, or one that
        // could not be deleted, must stay for the next start.
        const bool empty = entryFiles(a.folder).isEmpty();
        a.lock->unlock();
        if (empty)
            removeFolder(a.folder);
    }
    m_adopted.clear();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "filewatcher.h"

#include "document.h"
#include "documentfile.h"
#include "documentsstate.h"
#include "documenttable.h"
#include "fileidentity.h"

#include "interfaces/documentwindow.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

#include <QFileInfo>
#include <algorithm>
#include <mutex>
#include <thread>
#include <utility>

// The running look hands its result back through this; once the watcher has gone it is
// abandoned and nothing is handed back.
struct FileWatcher::Inbox {
    std::mutex mutex;
    bool abandoned = false;
};

FileWatcher::FileWatcher(DocumentTable& table, Shell& shell, DocumentsState& documents, const QString& title,
                         int settleMs)
    : m_table(table), m_shell(shell), m_documents(documents), m_title(title)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, &FileWatcher::startLook);
    // A file's own watch and its folder's: a file deleted and made anew (or renamed over) is
    // only seen through its folder once its own watch has gone with the old file.
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { m_settle.start(); });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { m_settle.start(); });
    connect(&table, &DocumentTable::closed, this, &FileWatcher::documentClosed);
}

// The modified flag of its cell, or text that differs from its save point.
bool FileWatcher::hasUnsavedChanges(const Document& document) const
{
    return m_table.isModified(document.index()) || document.hasUnsavedChanges();
}

FileWatcher::~FileWatcher()
{
    if (m_inbox) {
        std::lock_guard lock(m_inbox->mutex);
        m_inbox->abandoned = true;
    }
}

QString FileWatcher::reloadQuestion(const QString& name)
{
    return QStringLiteral("The file %1 was changed by another program. Reload it and lose your changes?").arg(name);
}

void FileWatcher::track(Document& document)
{
    const QString path = document.fileName();
    track(document, path.isEmpty() ? FileStamp{} : FileStamp::of(path));
}

void FileWatcher::track(Document& document, const FileStamp& stamp)
{
    const QString path = document.fileName();
    document.setDiskStamp(stamp);
    document.setSeenStamp(stamp);
    const QString before = m_paths.value(document.id());
    if (path.isEmpty())
        m_paths.remove(document.id());
    else
        m_paths.insert(document.id(), path);
    if (!before.isEmpty() && before != path)
        unwatchUnused(before);
    if (!path.isEmpty())
        watchPath(path);
    if (!m_notice.isEmpty() && path == m_noticePath) {
        m_noticePath.clear();
        emit noticeOutdated(std::exchange(m_notice, QString()));
    }
}

void FileWatcher::tell(const QString& path, const QString& text)
{
    m_noticePath = path;
    m_notice = text;
    emit notice(text);
}

void FileWatcher::checkAll()
{
    if (!m_paths.isEmpty())
        m_settle.start();
}

void FileWatcher::watchPath(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() && !m_watcher.files().contains(path))
        m_watcher.addPath(path);
    const QString folder = info.absolutePath();
    if (QFileInfo(folder).isDir() && !m_watcher.directories().contains(folder))
        m_watcher.addPath(folder);
}

void FileWatcher::unwatchUnused(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    bool fileUsed = false;
    bool folderUsed = false;
    for (const QString& p : std::as_const(m_paths)) {
        fileUsed = fileUsed || p == path;
        folderUsed = folderUsed || QFileInfo(p).absolutePath() == folder;
    }
    if (!fileUsed && m_watcher.files().contains(path))
        m_watcher.removePath(path);
    if (!folderUsed && m_watcher.directories().contains(folder))
        m_watcher.removePath(folder);
}

void FileWatcher::documentClosed(const Document& document)
{
    const QString path = m_paths.take(document.id());
    if (!path.isEmpty())
        unwatchUnused(path);
}

void FileWatcher::startLook()
{
    // One look at a time; changes meanwhile (or a question being open) mean one more after it.
    if (m_looking || m_asking) {
        m_lookAgain = true;
        return;
    }
    std::vector<Probe> probes;
    for (auto it = m_paths.cbegin(); it != m_paths.cend(); ++it)
        probes.push_back({it.key(), it.value(), {}});
    if (probes.empty())
        return;
    m_looking = true;
    m_inbox = std::make_shared<Inbox>();
    std::thread([inbox = m_inbox, probes = std::move(probes), self = this]() mutable {
        for (Probe& p : probes)
            p.stamp = FileStamp::of(p.path);
        std::lock_guard lock(inbox->mutex);
        if (!inbox->abandoned)
            QMetaObject::invokeMethod(self, [self, probes] { self->lookedAt(probes); }, Qt::QueuedConnection);
    }).detach();
}

void FileWatcher::lookedAt(const std::vector<Probe>& probes)
{
    m_looking = false;
    m_inbox.reset();
    for (const Probe& p : probes) {
        // The document may have closed or been saved under another name meanwhile.
        if (m_paths.value(p.documentId) != p.path)
            continue;
        Document* document = m_table.withId(p.documentId);
        if (document && document->fileName() == p.path)
            react(*document, p.stamp);
    }
    emit checked();
    if (m_lookAgain) {
        m_lookAgain = false;
        m_settle.start();
    }
}

void FileWatcher::react(Document& document, const FileStamp& now)
{
    const QString path = document.fileName();
    // Watched again: a file replaced through a rename is a new file under the same path.
    watchPath(path);
    if (now == document.seenStamp())
        return;
    if (!now.exists) {
        document.setSeenStamp(now);
        m_table.setModified(document.index(), true);
        tell(path, QStringLiteral("The file %1 was deleted or moved by another program. The window keeps its text, "
                                  "which is not saved.")
                       .arg(path));
        return;
    }
    if (!hasUnsavedChanges(document)) {
        if (reload(document))
            tell(path, QStringLiteral("The file %1 was changed by another program and has been read again.").arg(path));
        return;
    }
    const int index = document.index();
    const quint64 id = document.id();
    m_asking = true;
    // No is the default: a key pressed while the question comes up keeps the user's text.
    const int answer = m_shell.msgBox(reloadQuestion(path), Msg::YesNo + Msg::Question + Msg::DefaultButton2, m_title);
    m_asking = false;
    // The window may have closed while the question was open.
    const Document* still = m_table.at(index);
    if (!still || still->id() != id)
        return;
    if (answer == Msg::Yes) {
        if (reload(document))
            tell(path, QStringLiteral("The file %1 has been read again.").arg(path));
        return;
    }
    // The window's text stays, differing from the file: unsaved, and Save asks before it
    // writes over the other program's version.
    document.setSeenStamp(FileStamp::of(path));
    m_table.setModified(document.index(), true);
}

bool FileWatcher::reload(Document& document)
{
    const QString path = document.fileName();
    DocumentsState& state = m_documents;
    // Taken before the read: a change during it differs from this and is looked at again.
    const FileStamp before = FileStamp::of(path);
    const DocumentFile::ReadResult read = DocumentFile::read(path, state.maxOpenBytes(), state.guesser);
    if (!read.ok) {
        document.setSeenStamp(before);
        m_table.setModified(document.index(), true);
        tell(path, read.error);
        return false;
    }
    EditBuffer& text = document.text();
    const int caret = text.selStart();
    const int selection = text.selLength();
    const int firstLine = document.window().firstVisibleLine();
    bool transferred = true;
    text.setTextUtf8(read.utf8Size, [&](const EditBuffer::Utf8Sink& sink) { transferred = DocumentFile::transfer(read, sink); });
    text.setSelStart(std::min(caret, text.length()));
    text.setSelLength(selection);
    document.window().setFirstVisibleLine(firstLine);
    if (!transferred) {
        // The file could not be read to its end: what is shown is not the file, so it is unsaved.
        document.setSeenStamp(before);
        m_table.setModified(document.index(), true);
        tell(path, QStringLiteral("The file %1 could not be read again in full: %2").arg(path, read.file->errorString()));
        return false;
    }
    text.setSavePoint();
    m_table.setModified(document.index(), false);
    state.setDecision(document.index(), read.decision);
    document.setIdentity(FileIdentity::of(path));
    document.setDiskStamp(before);
    document.setSeenStamp(before);
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "replaceinfiles.h"

#include "sitetext.h"

#include "app/userdata.h"
#include "documents/charsets.h"
#include "documents/documentfile.h"
#include "interfaces/editbuffer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Replaces chosen hits in a window's text or in files on disk, and can put the files back. For
// each file the order is fixed: check that it is unchanged and can be written, store its old bytes
// in the undo folder, record them in the manifest, and only then write the file. The manifest ties
// each path to its backup and to the SHA-1 of the new bytes, which is how undo later recognises
// files that were changed since. One file's failure is noted with a reason and does not stop the
// others.
const QString Manifest = QStringLiteral("manifest.json");

QByteArray sha1(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

// Returns false with *error set when the path is no regular file or reading fails; *bytes counts
// only when the result is true.
bool readAll(const QString& path, QByteArray* bytes, QString* error)
{
    QFile file(path);
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("The file is gone.");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    *bytes = file.readAll();
    // A read error in the middle leaves readAll with partial bytes, so the error state is checked
    // after it.
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return false;
    }
    return true;
}

// A file nobody may write is read-only also for root, who may write any file.
bool writable(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // For root, access() can succeed whatever the mode bits say, hence the second test that at
    // least one write bit is set.
    return ::access(name.constData(), W_OK) == 0 && ::stat(name.constData(), &st) == 0
        && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

struct UndoEntry {
    QString path;
    QString backup;   // file name in the undo folder
    QByteArray after; // SHA-1 of what the replace wrote
};

// Writes the whole list anew each time; the digest is stored as hex because JSON holds text, not
// raw bytes.
bool writeManifest(const QString& folder, const QList<UndoEntry>& entries, QString* error)
{
    QJsonArray files;
    for (const UndoEntry& e : entries)
        files.append(QJsonObject{{"path", e.path},
                                 {"backup", e.backup},
                                 {"after", QString::fromLatin1(e.after.toHex())}});
    return UserData::replaceFile(folder + QLatin1Char('/') + Manifest,
                                 QJsonDocument(QJsonObject{{"files", files}}).toJson(), error);
}

QList<UndoEntry> readManifest(const QString& folder)
{
    QFile file(folder + QLatin1Char('/') + Manifest);
    QList<UndoEntry> entries;
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    // A missing or malformed manifest yields no entries, which callers take as nothing to undo.
    const QJsonArray files = QJsonDocument::fromJson(file.readAll()).object().value("files").toArray();
    for (const QJsonValue& v : files) {
        const QJsonObject o = v.toObject();
        UndoEntry e{o.value("path").toString(), o.value("backup").toString(),
                    QByteArray::fromHex(o.value("after").toString().toLatin1())};
        // A backup name is ours, never a path that leads elsewhere.
        if (!e.path.isEmpty() && !e.backup.isEmpty() && !e.backup.contains(QLatin1Char('/')))
            entries.push_back(e);
    }
    return entries;
}

// Removes the files directly in the folder, hidden ones included; subfolders and the folder itself
// stay.
void clearUndo(const QString& folder)
{
    if (folder.isEmpty())
        return; // QDir("") is the working folder
    QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(name);
}

} // namespace

// Needs hits in text order without overlap. With "a cat, a cat" and both "cat" (offsets 2 and 9)
// replaced by "dog", *from is 2, *to is 12 and the result is "dog, a dog": the text between hits
// is copied along. Without hits both ends are 0 and the result is empty.
QString replacedRange(const QString& text, const QList<TextHit>& hits, qsizetype* from, qsizetype* to)
{
    *from = hits.isEmpty() ? 0 : hits.first().offset;
    *to = hits.isEmpty() ? 0 : hits.last().offset + hits.last().length;
    QString out;
    qsizetype at = *from;
    for (const TextHit& h : hits) {
        out += QStringView(text).mid(at, h.offset - at);
        out += h.replacement;
        at = h.offset + h.length;
    }
    return out;
}

namespace {

// The hits still name the same text, in order, without overlapping.
bool hitsFit(const QString& text, const QList<TextHit>& hits)
{
    // End of the previous hit; a hit that starts before it overlaps or is out of order.
    qsizetype end = 0;
    for (const TextHit& h : hits) {
        if (h.offset < end || h.offset + h.length > text.size()
            || QStringView(text).mid(h.offset, h.length) != h.matched)
            return false;
        end = h.offset + h.length;
    }
    return true;
}

} // namespace

bool replaceInBuffer(EditBuffer& buffer, const QString& searchedText, const QList<TextHit>& hits)
{
    // The offsets hold only for the searched text, so any edit in the window since then refuses
    // the whole replacement.
    if (hits.isEmpty() || buffer.text() != searchedText || !hitsFit(searchedText, hits))
        return false;
    qsizetype from = 0;
    qsizetype to = 0;
    const QString middle = replacedRange(searchedText, hits, &from, &to);
    buffer.setSelStart(int(from));
    buffer.setSelLength(int(to - from));
    buffer.setSelText(middle);
    return true;
}

ReplaceOutcome replaceInFiles(const QList<FileChange>& changes, const QString& undoFolder,
                              const CharsetGuesser* guesser)
{
    ReplaceOutcome out;
    if (undoFolder.isEmpty()) {
        for (const FileChange& c : changes)
            out.failed.push_back({c.path, QStringLiteral("Its old bytes cannot be kept for undo.")});
        return out;
    }
    // The previous run's backups go before the first file is tried, so even a run in which every
    // file fails ends the earlier undo.
    clearUndo(undoFolder);
    QList<UndoEntry> undo;
    for (const FileChange& c : changes) {
        auto fail = [&](const QString& why) { out.failed.push_back({c.path, why}); };
        QByteArray bytes;
        QString error;
        if (!readAll(c.path, &bytes, &error)) {
            fail(error);
            continue;
        }
        // Compares bytes rather than times, so a file saved again with the same content still
        // passes.
        if (sha1(bytes) != c.digest) {
            fail(QStringLiteral("The file was changed since it was searched."));
            continue;
        }
        if (!writable(c.path)) {
            fail(QStringLiteral("The file is read-only."));
            continue;
        }
        const DecodedText decoded = SiteText(guesser).decode(bytes);
        // Only a file whose bytes come back exactly from its text is rewritten, so nothing
        // but the replaced text can change.
        if (SiteText::encode(decoded.text, decoded.format).bytes != bytes) {
            fail(QStringLiteral("The file's bytes cannot be kept exactly as they are."));
            continue;
        }
        if (!hitsFit(decoded.text, c.hits)) {
            fail(QStringLiteral("The file was changed since it was searched."));
            continue;
        }
        qsizetype from = 0;
        qsizetype to = 0;
        const QString middle = replacedRange(decoded.text, c.hits, &from, &to);
        const QString text = decoded.text.left(from) + middle + decoded.text.mid(to);
        const EncodedText encoded = SiteText::encode(text, decoded.format);
        // Falling back to UTF-8 would change the encoding of the whole file, not just the replaced
        // text.
        if (encoded.fellBackToUtf8) {
            fail(QStringLiteral("The replacement holds characters the file's encoding (%1) cannot.")
                     .arg(Charsets::displayName(decoded.format)));
            continue;
        }
        // The number is the count of entries so far: "0.old", then "1.old". A failed file's entry
        // is taken out again, so the next file reuses its number.
        const UndoEntry entry{c.path, QStringLiteral("%1.old").arg(undo.size()), sha1(encoded.bytes)};
        if (!UserData::replaceFile(undoFolder + QLatin1Char('/') + entry.backup, bytes, &error)) {
            fail(QStringLiteral("Its old bytes cannot be kept for undo: ") + error);
            continue;
        }
        undo.push_back(entry);
        // Recorded before the file is written: if the program stops in between, the file's digest
        // does not match "after" and undo leaves it alone.
        if (!writeManifest(undoFolder, undo, &error)) {
            undo.pop_back();
            fail(QStringLiteral("Its old bytes cannot be kept for undo: ") + error);
            continue;
        }
        const DocumentFile::WriteResult w = DocumentFile::write(c.path, encoded.bytes);
        if (!w.ok()) {
            // The file was not replaced, so its entry leaves the manifest first and its backup is
            // deleted after.
            undo.pop_back();
            writeManifest(undoFolder, undo, &error);
            QFile::remove(undoFolder + QLatin1Char('/') + entry.backup);
            fail(w.reason);
            continue;
        }
        out.written << c.path;
    }
    return out;
}

bool canUndoReplaceInFiles(const QString& undoFolder)
{
    return !undoFolder.isEmpty() && !readManifest(undoFolder).isEmpty();
}

UndoOutcome undoReplaceInFiles(const QString& undoFolder)
{
    UndoOutcome out;
    QList<UndoEntry> keep; // old bytes that could not be written back stay for another try
    for (const UndoEntry& e : readManifest(undoFolder)) {
        QByteArray now;
        QString error;
        if (!readAll(e.path, &now, &error)) {
            out.failed.push_back({e.path, error});
            continue;
        }
        // Writing the old bytes now would destroy later edits, so only a file still exactly as the
        // replace left it is restored.
        if (sha1(now) != e.after) {
            out.failed.push_back({e.path, QStringLiteral("The file was changed since the replace; it is left as it is.")});
            continue;
        }
        QByteArray old;
        if (!readAll(undoFolder + QLatin1Char('/') + e.backup, &old, &error)) {
            out.failed.push_back({e.path, QStringLiteral("Its old bytes are lost: ") + error});
            continue;
        }
        const DocumentFile::WriteResult w = DocumentFile::write(e.path, old);
        if (!w.ok()) {
            out.failed.push_back({e.path, w.reason});
            // The file still holds the replaced text and its backup was readable, so another undo
            // can succeed.
            keep.push_back(e);
            continue;
        }
        out.restored << e.path;
    }
    if (keep.isEmpty()) {
        clearUndo(undoFolder);
    } else {
        // The manifest shrinks to the entries whose write failed, so the next undo tries just
        // those and does not report restored files as changed.
        QString error;
        writeManifest(undoFolder, keep, &error);
    }
    return out;
}

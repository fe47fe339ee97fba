// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "encodingdecision.h"
#include "fileidentity.h"
#include "filestamp.h"

#include <QString>

class DocumentWindow;
class EditBuffer;

// One open page: its window, its text, the file it was read from or saved to and what is
// known about that file, and whether it holds changes that are not saved. Owned by the
// DocumentTable, which gives each one the cell it sits in.
class Document {
public:
    Document(int index, quint64 id, DocumentWindow& window);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // The cell of the table the document sits in (the window's Tag).
    int index() const { return m_index; }
    // Never given to another document of the same run, even in the same cell.
    quint64 id() const { return m_id; }
    DocumentWindow& window() const { return m_window; }
    EditBuffer& text() const;
    // The file's path, "" for an untitled page. The window's Open and Save dialogs set it.
    QString fileName() const;

    // The modified flag the commands set, apart from the text's own save point.
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    // Unsaved work: the flag, or text that differs from its last save point.
    bool hasUnsavedChanges() const;

    // How the file's encoding, byte order mark and line ends were decided at open or save.
    const EncodingDecision& decision() const { return m_decision; }
    void setDecision(const EncodingDecision& decision) { m_decision = decision; }
    // Which file the path named when it was opened or last saved.
    const FileIdentity& identity() const { return m_identity; }
    void setIdentity(const FileIdentity& identity) { m_identity = identity; }
    // The file's size and modification time as last read or written: a file that no longer
    // matches it was changed by another program.
    const FileStamp& diskStamp() const { return m_diskStamp; }
    void setDiskStamp(const FileStamp& stamp) { m_diskStamp = stamp; }
    // The file as the watcher last looked at it and dealt with it (reloaded, or the user chose
    // to keep the window's text): it reacts only to a file that differs from this.
    const FileStamp& seenStamp() const { return m_seenStamp; }
    void setSeenStamp(const FileStamp& stamp) { m_seenStamp = stamp; }

private:
    int m_index;
    quint64 m_id;
    DocumentWindow& m_window;
    bool m_modified = false;
    EncodingDecision m_decision;
    FileIdentity m_identity;
    FileStamp m_diskStamp;
    FileStamp m_seenStamp;
};

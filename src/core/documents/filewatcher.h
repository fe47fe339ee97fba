// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filestamp.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <vector>

class Document;
class DocumentTable;
class DocumentsState;
class Shell;

// Watches the file of each open page for changes made by other programs. A file that changed
// is read again in place when its window has nothing unsaved (caret and scroll kept); with
// unsaved changes the user is asked first; a file that went away leaves the window's text,
// marked modified. The look at the files runs on a worker thread, so a slow mount never holds
// up the window; a burst of changes is looked at once, after a short settling time.
//
// Tagloom's own saves never count: each open and save records the file as written (track),
// and only a file that differs from that record is reacted to. A file replaced through a
// rename (as many editors and version control tools save) is watched again under its path.
class FileWatcher : public QObject {
    Q_OBJECT
public:
    static constexpr int SettleMs = 150;

    // Questions go through the shell under title; a file read again takes the documents'
    // limits and encoding guesser, and shows its encoding through them.
    FileWatcher(DocumentTable& table, Shell& shell, DocumentsState& documents, const QString& title,
                int settleMs = SettleMs);
    ~FileWatcher() override;

    // The document's file was just read or written: that state of it is Tagloom's own, and the
    // path is watched from now on ("" stops watching).
    void track(Document& document);
    // The document's text was last in step with its file as asWritten describes it (a page
    // recovered from the journal): the path is watched, and a file that differs from that is
    // taken as changed by another program at the next look.
    void track(Document& document, const FileStamp& asWritten);
    // Looks at every watched file soon, whether or not a change was reported (the main window
    // came to the front: network folders report few changes).
    void checkAll();

    // The question when a window with unsaved changes has a file that changed.
    static QString reloadQuestion(const QString& name);

signals:
    // A line for the main window's status strip.
    void notice(const QString& text);
    // The line last given (if it still shows) tells of a file state that has gone: the
    // window's file was saved or read again since.
    void noticeOutdated(const QString& text);
    // One look at the files has been dealt with.
    void checked();

private:
    struct Probe {
        quint64 documentId = 0;
        QString path;
        FileStamp stamp;
    };
    struct Inbox;

    void documentClosed(const Document& document);
    void watchPath(const QString& path);
    void unwatchUnused(const QString& path);
    void startLook();
    void lookedAt(const std::vector<Probe>& probes);
    void react(Document& document, const FileStamp& now);
    void tell(const QString& path, const QString& text);
    bool reload(Document& document);

    bool hasUnsavedChanges(const Document& document) const;

    DocumentTable& m_table;
    Shell& m_shell;
    DocumentsState& m_documents;
    QString m_title;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QHash<quint64, QString> m_paths; // the watched path of each document, by id
    QString m_noticePath;            // the file the last notice was about
    QString m_notice;
    std::shared_ptr<Inbox> m_inbox;  // the running look's way back
    bool m_looking = false;
    bool m_lookAgain = false;
    bool m_asking = false;
};

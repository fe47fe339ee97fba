// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pagechecker.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class Document;
class DocumentTable;
class DocumentWindow;

// Checks the open pages while the user works (`session.subsystems().checking()`): about
// QuietMs after the typing in a page stops, a copy of its text is checked on a worker thread,
// so no key waits for a check. A result whose page changed meanwhile is dropped; the change
// has already asked for a new check of the latest text. Pages over LargePageChars are checked
// only when asked (Check Page). Nothing is checked while checking is off. What is kept for a
// page goes when the table says it closed.
class CheckScheduler : public QObject {
    Q_OBJECT
public:
    static constexpr int QuietMs = 500;
    static constexpr int LargePageChars = 5 * 1024 * 1024;
    // The settings key ("Defaults"), "1" by default.
    static constexpr const char* SettingKey = "Validate";

    enum class Status { Unchecked, Waiting, Checked, TooLarge };
    struct Entry {
        Status status = Status::Unchecked;
        quint64 revision = 0;        // counts the page's edits
        quint64 checkedRevision = 0; // the revision the result is of
        CheckResult result;
        bool hasResult = false;
    };

    CheckScheduler(DocumentTable& table, bool enabled);
    ~CheckScheduler() override;

    void setValidator(std::unique_ptr<HtmlValidator> validator);
    bool hasValidator() const { return m_validator != nullptr; }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    void setQuietMs(int ms) { m_quiet.setInterval(ms); }

    // The window's text changed (or is about to): a check follows the pause.
    void textEdited(DocumentWindow& window);
    // Checks the window's text now, whatever its size.
    void checkNow(DocumentWindow& window);
    // The window's state, or null before its first edit or check.
    const Entry* entry(const DocumentWindow* window) const;

    // Starts the checks of the pages whose pause is over now (the quiet timer calls it).
    void checkDue();
    // Blocks until the worker has nothing left to do, then delivers its results (tests, bench).
    void waitUntilIdle();
    int finishedChecks() const { return m_finished; }

    // The gui shows the Problems list with this, with the keyboard focus in it when asked
    // (the Problems List entry) or left in the text (Check Page).
    std::function<void(bool focusList)> showProblemsList;

signals:
    // A window's result (or its status) changed.
    void resultChanged(const DocumentWindow* window);

private:
    struct Job {
        quint64 documentId = 0;
        quint64 revision = 0;
        CheckInput input;
    };

    void submit(Document& document);
    void forget(const Document& document);
    void deliver(quint64 documentId, quint64 revision, CheckResult result);
    void deliverFinished();
    void work();

    DocumentTable& m_table;
    bool m_enabled = true;
    QTimer m_quiet;
    // By document id: never the id of another document of the run, unlike a window's address.
    QSet<quint64> m_due;
    QHash<quint64, Entry> m_entries;
    std::unique_ptr<HtmlValidator> m_validator;
    int m_finished = 0;

    struct Done {
        quint64 documentId;
        quint64 revision;
        CheckResult result;
    };
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_queue;
    std::deque<Done> m_done;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_worker;
};

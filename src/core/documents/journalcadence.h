// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// When the recovery journal writes while the user works, and what it says when it cannot.
namespace JournalCadence {

// The journal writes this long after the typing stops...
constexpr int QuietMs = 2000;
// ...and while it goes on, at the latest every ShortMaxDelayMs; a page larger than
// LargePageBytes, whose copy on the gui thread costs a noticeable moment, only every
// LongMaxDelayMs.
constexpr int ShortMaxDelayMs = 3000;
constexpr int LongMaxDelayMs = 20000;
constexpr qint64 LargePageBytes = qint64(8) * 1024 * 1024;
int maxDelayMs(qint64 pageBytes);

// The same waits as one value, so that whoever keeps the journal can be given shorter ones.
struct Delays {
    int quietMs = QuietMs;
    int shortMaxMs = ShortMaxDelayMs;
    int longMaxMs = LongMaxDelayMs;
    qint64 largePageBytes = LargePageBytes;
    int maxDelayMs(qint64 pageBytes) const { return pageBytes > largePageBytes ? longMaxMs : shortMaxMs; }
};

// The message box (once a run) and the status text when the journal cannot be kept at all.
QString unavailablePrompt(const QString& reason);
QString unavailableStatus(const QString& reason);
// The status text of a failed write, tried again in retryMs; and once one succeeds again.
QString failedWriteStatus(const QString& reason, int retryMs);
QString recoveredStatus();

} // namespace JournalCadence

// How long to wait before a failed journal write is tried again: from one second, doubling
// with each failure in a row up to a minute, and back to the start after a success.
class JournalRetry {
public:
    static constexpr int FirstDelayMs = 1000;
    static constexpr int MaxDelayMs = 60000;
    // A write failed: the wait before the next try.
    int failed();
    void succeeded()
    {
        m_next = FirstDelayMs;
        m_failing = false;
    }
    bool failing() const { return m_failing; }

private:
    int m_next = FirstDelayMs;
    bool m_failing = false;
};

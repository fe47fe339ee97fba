// SPDX-License-Identifier: GPL-3.0-or-later
#include "journalcadence.h"

#include <algorithm>

namespace JournalCadence {

int maxDelayMs(qint64 pageBytes)
{
    // A page of exactly LargePageBytes still gets the short wait.
    return pageBytes > LargePageBytes ? LongMaxDelayMs : ShortMaxDelayMs;
}

QString unavailablePrompt(const QString& reason)
{
    return QStringLiteral("Unsaved work cannot be kept for recovery:\r\n%1\r\n"
                          "Until this is put right, a crash or a lost session loses whatever is not saved.")
        .arg(reason);
}

QString unavailableStatus(const QString& reason)
{
    return QStringLiteral("Unsaved work is not kept for recovery: ") + reason;
}

QString failedWriteStatus(const QString& reason, int retryMs)
{
    // Rounds up to whole seconds: 1000 ms shows as 1 and 1500 ms as 2, so a short wait never reads
    // as 0.
    return QStringLiteral("Unsaved work could not be kept for recovery: %1 (trying again in %2 s)")
        .arg(reason)
        .arg((retryMs + 999) / 1000);
}

QString recoveredStatus()
{
    return QStringLiteral("Unsaved work is kept for recovery again.");
}

} // namespace JournalCadence

int JournalRetry::failed()
{
    // The wait returned is the one before doubling: failures in a row give 1000, 2000, 4000 and so
    // on to 32000, then 60000 each time until succeeded() resets it.
    const int delay = m_next;
    m_next = std::min(MaxDelayMs, m_next * 2);
    m_failing = true;
    return delay;
}

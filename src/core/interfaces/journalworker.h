// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documents/journaltask.h"

#include <QByteArray>
#include <vector>

class Document;

// How the recovery journal's steps are run and its texts taken: the gui runs them on a worker
// thread; without one the journal runs them itself, here and in order.
class JournalWorker {
public:
    virtual ~JournalWorker() = default;
    // Runs the steps in the order given, later; a failed one is handed to
    // RecoveryJournal::taskFailed on the gui thread.
    virtual void run(std::vector<JournalTask> tasks) = 0;
    // Returns once every step handed over has run.
    virtual void waitUntilIdle() = 0;
    // The document's text as UTF-8, taken now.
    virtual QByteArray snapshot(const Document& document) = 0;
};

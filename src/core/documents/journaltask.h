// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// One step of the recovery journal's file work, complete in itself so that a worker thread
// can run it.
struct JournalTask {
    enum class Kind { Write, Remove };
    Kind kind = Kind::Write;
    int index = -1;          // the document's cell, which names its entry
    quint64 documentId = 0;  // the Document it was made for
    QString path;
    QByteArray header;
    QByteArray text;
    // Safe on any thread: a write replaces the entry atomically (0600, through a rename).
    bool run(QString* error = nullptr) const;
};

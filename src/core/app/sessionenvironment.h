// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documents/documentfile.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <functional>

// What a session takes from the machine it runs on, fixed when the session is made. The
// defaults are the real machine's; tests give a fixed day, a small file limit or a disk that
// fills up. Every member has an initializer, so a test names only the ones it sets.
struct SessionEnvironment {
    // Today's date, for the dated inserts.
    std::function<QDate()> today = [] { return QDate::currentDate(); };
    // The locale that spells those dates.
    QLocale locale = QLocale::system();
    // The per-user data folder ("" for UserData::folder(), the one place it is worked out).
    QString userDataFolder{};
    // The longest file Open reads.
    qint64 maxOpenBytes = DocumentFile::MaxBytes;
    // How saved bytes go out (empty: straight to the file).
    DocumentFile::ChunkWriter writer{};
};

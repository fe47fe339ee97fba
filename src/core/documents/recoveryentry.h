// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documentcodec.h"
#include "fileidentity.h"
#include "filestamp.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// One document's unsaved work as the recovery journal keeps it: what its window showed
// (caption, file name), how its file is stored, and its text as UTF-8.
struct RecoveryEntry {
    QString caption;
    QString fileName;
    FileFormat format;
    FileIdentity identity; // which file fileName named when it was opened or last saved
    FileStamp stamp;       // that file as it was read or written then
    QByteArray text;      // the document text, UTF-8
    qint64 textBytes = 0; // the text's length as recorded (also when only the header was read)
    QDateTime changed;    // when the entry was written (the file's time), not stored in it
};

// The entry file: a short header of "key: value" lines (values percent-encoded, so any
// name survives), an empty line, then exactly textBytes bytes of text.
namespace RecoveryFormat {

// Everything in front of the text, for a text of textBytes bytes.
QByteArray header(const RecoveryEntry& entry, qint64 textBytes);
// The whole file.
QByteArray serialize(const RecoveryEntry& entry);

// Reads an entry file's bytes; headerOnly stops after the header (the list of the recovery
// dialog need not hold every text). nullopt, with the reason in *error, when the bytes are
// not an entry or the text is shorter or longer than recorded.
std::optional<RecoveryEntry> parse(const QByteArray& bytes, bool headerOnly = false, QString* error = nullptr);
// Reads the file at path (only its first few kilobytes when headerOnly).
std::optional<RecoveryEntry> load(const QString& path, bool headerOnly = false, QString* error = nullptr);

} // namespace RecoveryFormat

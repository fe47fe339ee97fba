// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documentcodec.h"
#include "documentstream.h"
#include "encodingdecision.h"

#include <QString>
#include <functional>
#include <memory>

class CharsetGuesser;
class QFile;
class QIODevice;

// Reading and writing whole document files.
namespace DocumentFile {

// The largest file Tagloom opens: the edit control holds the whole text in memory twice
// over (its bytes and a style byte for each), so larger files are refused whole.
constexpr qint64 MaxBytes = qint64(256) * 1024 * 1024;

struct ReadResult {
    bool ok = false;
    FileFormat format;           // decision.format
    EncodingDecision decision;   // how the format was decided
    qsizetype utf8Size = 0;      // the length of the text as the edit control's UTF-8
    std::shared_ptr<QFile> file; // open, for transfer
    QString error; // why it failed, as the user reads it (names the file)
    // The whole text at once (inserting a file into a document); empty when not ok.
    DecodedText content() const;
};

// Reads the file once in pieces to learn its format; the text itself follows through
// transfer. Refuses folders, devices and pipes, and files over maxBytes. The guesser is asked
// only about bytes that are not UTF-8 and declare no encoding. A file in a converted encoding
// is read a second time whole, to make sure that encoding gives back every byte.
ReadResult read(const QString& path, qint64 maxBytes = MaxBytes, const CharsetGuesser* guesser = nullptr);

// The same in an encoding the user chose (its byte order mark and line ends are the file's);
// fails with a reason when the bytes are not that encoding, byte for byte.
ReadResult readAs(const QString& path, const FileFormat& format, qint64 maxBytes = MaxBytes);

// Hands the text of a file read as UTF-8 with CR LF line ends to sink, in pieces that
// end between characters. Returns false (and hands on what was read) on a read error.
bool transfer(const ReadResult& read, const DocumentStream::Sink& sink);

struct WriteResult {
    enum class Failure { None, InvalidName, Unreachable };
    Failure failure = Failure::None;
    QString reason; // the operating system's text
    bool ok() const { return failure == Failure::None; }
};

// How the bytes go out: the default writes them to the save file; tests give one that fails
// part way, as a full disk does. Returns empty, or the reason of the failure.
using ChunkWriter = std::function<QString(QIODevice& file, const char* data, qint64 size)>;

// Writes bytes to path through a temporary file in the same folder that replaces the file
// only once everything is written, so a failed save leaves the old file as it was (its
// permissions are kept; a symbolic link keeps pointing at the file it names).
// InvalidName: the name cannot be a file's (empty, a folder, too long); Unreachable: any other
// failure to reach or write to the folder or its device.
// inPlace: when the temporary file cannot be made (see needsWriteInPlace), the file itself
// is written instead.
WriteResult write(const QString& path, const QByteArray& bytes, const ChunkWriter& writer = {},
                  bool inPlace = false);
// The same for bytes that `produce` hands to its sink in pieces.
using ByteSource = std::function<void(const DocumentStream::Sink& sink)>;
WriteResult write(const QString& path, const ByteSource& produce, const ChunkWriter& writer = {},
                  bool inPlace = false);

// Whether path is an existing file that can be written while its folder cannot (so no
// temporary file can replace it): the one case a save writes the file in place.
bool needsWriteInPlace(const QString& path);

// The folder part of a path: up to, not including, the last "/"; "/" for a file at the root;
// empty when the path holds no "/".
QString folderOf(const QString& path);

} // namespace DocumentFile

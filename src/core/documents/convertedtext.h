// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documentcodec.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Files in the converted encodings (FileFormat::Encoding::Other), which go through
// CharsetConverter whole. Reading and writing keep every byte: a decoding that would not give
// the same bytes back is refused, and so is a text the encoding cannot hold.
namespace ConvertedText {

// The mark a format writes in front of its text ("" for none).
QByteArray byteOrderMark(const FileFormat& format);

// A file's bytes to its text (line ends as in the file, the mark taken off), or nullopt when
// the encoding would not write the same bytes back.
std::optional<QString> decodeExactly(QByteArrayView bytes, const FileFormat& format);

struct Encoded {
    QByteArray bytes;           // the mark and the text, complete only when the text is held
    qsizetype firstUnheld = -1; // the first character the encoding cannot hold, or -1
};
// A text (line ends as the file takes them) to the file's bytes.
Encoded encode(QStringView text, const FileFormat& format);

// Whether the text has line feeds and no CR LF (a file of bare line feeds).
bool bareLineFeedsOnly(QStringView text);

} // namespace ConvertedText

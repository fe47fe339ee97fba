// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// How a document's bytes were stored, so that saving writes them back the same way.
struct FileFormat {
    // Other: any further encoding, converted by CharsetConverter under the name in charset.
    enum class Encoding { Utf8, Windows1252, Other };
    Encoding encoding = Encoding::Utf8;
    bool byteOrderMark = false; // UTF-8 (EF BB BF) or UTF-16 (FF FE, FE FF) with its mark in front
    bool bareLineFeeds = false; // every line end was a lone LF: read as CR LF, written as LF
    QByteArray charset = {};    // Other: the converter's name, "UTF-16LE", "Shift_JIS"
    bool operator==(const FileFormat&) const = default;
};

struct DecodedText {
    QString text;
    FileFormat format;
};

class CharsetGuesser;

// File bytes to the document's text. A byte order mark decides (UTF-8, UTF-16), else the
// page's meta charset, else valid UTF-8 is read as UTF-8 and anything else as Windows-1252
// (unless the guesser names another encoding), each byte to one character, the five bytes
// that code page leaves undefined to U+0081, U+008D, U+008F, U+0090 and U+009D, so every
// byte comes back on saving. An encoding that would not give the bytes back is not used.
// When the bytes hold LF and no CR LF, each LF becomes CR LF. (The rules in full:
// EncodingRules and DocumentFile::read.)
DecodedText decodeDocument(const QByteArray& bytes, const CharsetGuesser* guesser = nullptr);

struct EncodedText {
    QByteArray bytes;
    FileFormat format; // the format written (UTF-8 when the asked one could not hold the text)
    bool fellBackToUtf8 = false;
};

// The document's text to bytes in the given format (CR LF back to LF for bare-LF files).
// A text that Windows-1252 or a converted encoding cannot hold is written as UTF-8 instead,
// never with a character dropped or replaced.
EncodedText encodeDocument(const QString& text, const FileFormat& format);

// Whether Windows-1252 (with the reversible mapping above) holds every character.
bool windows1252Holds(const QString& text);

// The format a save writes: the given one, or UTF-8 without a byte order mark when it is
// Windows-1252 and that cannot hold the text (fellBack then says so).
FileFormat formatToWrite(const FileFormat& format, bool windows1252Holds, bool* fellBack = nullptr);


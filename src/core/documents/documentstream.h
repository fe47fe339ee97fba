// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documentcodec.h"

#include <QByteArray>
#include <QStringDecoder>
#include <functional>

// The document codec in pieces: file bytes to the edit control's UTF-8 and back, without
// a copy of the whole text on the way. The rules are those of decodeDocument and
// encodeDocument (documentcodec.h); both are built on these.
namespace DocumentStream {

using Sink = std::function<void(const char* data, qsizetype size)>;

// Learns a file's format from its bytes given in pieces.
class FormatScan {
public:
    void feed(const char* data, qsizetype size);
    FileFormat format() const;
    // The length of the document text as UTF-8 with CR LF line ends.
    qsizetype utf8Size() const;
    // The same when the bytes are read in the given format (UTF-8 or Windows-1252).
    qsizetype utf8SizeAs(const FileFormat& format) const;

private:
    qsizetype m_size = 0;
    qsizetype m_lineFeeds = 0;
    qsizetype m_windows1252Size = 0; // the text as UTF-8 when read as Windows-1252
    bool m_crLf = false;
    bool m_lastWasCr = false;
    bool m_valid = true;
    int m_pending = 0;               // continuation bytes the current UTF-8 sequence still needs
    unsigned char m_low = 0x80, m_high = 0xBF; // the range of the next continuation byte
    unsigned char m_head[3] = {};
};

// The file's bytes in the given format to UTF-8 with CR LF line ends, handed on in pieces
// that never end inside a character or between CR and LF. A converted encoding
// (FileFormat::Encoding::Other) is decoded whole at finish.
class Decoder {
public:
    Decoder(const FileFormat& format, Sink sink);
    void feed(const char* data, qsizetype size);
    void finish();

private:
    void convert(const char* data, qsizetype size, bool windows1252);
    void emitSafely(const char* data, qsizetype size);
    static qsizetype safeEnd(const char* data, qsizetype size);
    FileFormat m_format;
    Sink m_sink;
    QByteArray m_converted;
    QByteArray m_tail; // the end of the last piece, a character or CR LF that it cut
    QByteArray m_whole; // a converted encoding's bytes until finish
    qsizetype m_seen = 0;
};

// The control's UTF-8 (CR LF line ends) to the bytes of a file in the given format. A
// converted encoding is encoded whole at finish; the caller checked that it holds the text.
class Encoder {
public:
    Encoder(const FileFormat& format, Sink sink);
    void feed(const char* utf8, qsizetype size);
    void finish();

private:
    void emitBytes(const char* data, qsizetype size);
    FileFormat m_format;
    Sink m_sink;
    QStringDecoder m_decoder{QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom};
    QByteArray m_out;
    QByteArray m_whole; // a converted encoding's text as UTF-8 until finish
    bool m_started = false;
    bool m_carryCr = false;
};

// Whether Windows-1252 (with the reversible mapping of decodeDocument) holds every
// character of UTF-8 given in pieces.
class Windows1252Check {
public:
    void feed(const char* utf8, qsizetype size);
    bool holds() const { return m_holds; }

private:
    QStringDecoder m_decoder{QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom};
    bool m_holds = true;
};

} // namespace DocumentStream

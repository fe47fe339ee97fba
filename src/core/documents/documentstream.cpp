// SPDX-License-Identifier: GPL-3.0-or-later
#include "documentstream.h"

#include "charsetconverter.h"
#include "convertedtext.h"
#include "windows1252.h"

#include <cstring>

namespace DocumentStream {

namespace {

// Works out a file's format while its bytes go by, and turns those bytes into the edit control's
// UTF-8 and back. A Decoder or Encoder takes its format at construction, then any number of feed
// calls, then one finish, which hands on what was held back; without finish the end of the text
// can be lost. UTF-8 and Windows-1252 stream through in pieces, while a converted encoding is
// collected whole and handled in finish. Windows1252Check tells beforehand whether a text fits
// that encoding.
constexpr qsizetype PieceBytes = 1 << 16;

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

// ---- FormatScan ------------------------------------------------------------------------

void FormatScan::feed(const char* data, qsizetype size)
{
    // Line feeds, and whether one follows a CR.
    for (const char* p = data; (p = static_cast<const char*>(std::memchr(p, '\n', size_t(data + size - p)))); ++p) {
        ++m_lineFeeds;
        // At the first byte of a piece the byte before it belongs to the previous piece, so
        // m_lastWasCr answers for it. A CR LF split between two pieces is still seen as one.
        if (p > data ? p[-1] == '\r' : m_lastWasCr)
            m_crLf = true;
    }
    if (size > 0)
        m_lastWasCr = data[size - 1] == '\r';
    for (qsizetype i = 0; i < size && m_size + i < 3; ++i)
        m_head[m_size + i] = static_cast<unsigned char>(data[i]);
    m_size += size;
    // Counts one UTF-8 byte for each file byte; the loop below adds the rest for bytes from 0x80
    // up. 0xE9 (é) takes two bytes in UTF-8, so it adds 1.
    m_windows1252Size += size;
    qsizetype i = 0;
    while (i < size) {
        // Eight ASCII bytes at a time.
        if (m_pending == 0 && i + 8 <= size) {
            quint64 word;
            std::memcpy(&word, data + i, 8);
            // No high bit set means eight ASCII bytes, which change neither the UTF-8 state nor
            // the Windows-1252 length. Inside a sequence this shortcut is closed, since ASCII
            // there makes the file invalid.
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        const auto b = static_cast<unsigned char>(data[i++]);
        if (b < 0x80 && m_pending == 0)
            continue;
        m_windows1252Size += Windows1252::utf8Length(b) - 1;
        // The loop goes on after the first invalid byte because the Windows-1252 length still
        // needs the rest of the file.
        if (!m_valid)
            continue;
        // Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
        if (m_pending > 0) {
            if (b < m_low || b > m_high) {
                m_valid = false;
                continue;
            }
            // Only the byte right after the lead has a narrowed range; later ones may be anything
            // from 0x80 to 0xBF.
            m_low = 0x80;
            m_high = 0xBF;
            --m_pending;
        } else if (b >= 0xC2 && b <= 0xDF) {
            m_pending = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            m_pending = 2;
            m_low = b == 0xE0 ? 0xA0 : 0x80;
            m_high = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            m_pending = 3;
            m_low = b == 0xF0 ? 0x90 : 0x80;
            m_high = b == 0xF4 ? 0x8F : 0xBF;
        } else {
            m_valid = false;
        }
    }
}

FileFormat FormatScan::format() const
{
    FileFormat f;
    // A single CR LF anywhere turns this off, so a file with mixed line ends keeps its lone line
    // feeds unchanged.
    f.bareLineFeeds = m_lineFeeds > 0 && !m_crLf;
    // A sequence cut off by the end of the file leaves m_pending above 0 and also makes the file
    // Windows-1252. An empty file counts as UTF-8.
    if (m_valid && m_pending == 0) {
        f.encoding = FileFormat::Encoding::Utf8;
        f.byteOrderMark = m_size >= 3 && m_head[0] == 0xEF && m_head[1] == 0xBB && m_head[2] == 0xBF;
    } else {
        f.encoding = FileFormat::Encoding::Windows1252;
    }
    return f;
}

qsizetype FormatScan::utf8Size() const
{
    return utf8SizeAs(format());
}

qsizetype FormatScan::utf8SizeAs(const FileFormat& f) const
{
    // Each bare line feed gains a CR in the control: the 4 bytes of "a\nb\n" become 6.
    const qsizetype lineEnds = f.bareLineFeeds ? m_lineFeeds : 0;
    if (f.encoding == FileFormat::Encoding::Windows1252)
        return m_windows1252Size + lineEnds;
    return m_size - (f.byteOrderMark ? 3 : 0) + lineEnds;
}

// ---- Decoder ---------------------------------------------------------------------------

Decoder::Decoder(const FileFormat& format, Sink sink) : m_format(format), m_sink(std::move(sink)) {}

void Decoder::feed(const char* data, qsizetype size)
{
    if (m_format.byteOrderMark && m_format.encoding == FileFormat::Encoding::Utf8) {
        // The mark may be spread over several pieces, so m_seen carries the count of skipped bytes
        // from call to call.
        while (m_seen < 3 && size > 0) {
            ++data;
            --size;
            ++m_seen;
        }
    }
    m_seen += size;
    if (m_format.encoding == FileFormat::Encoding::Other) {
        m_whole.append(data, size);
        return;
    }
    convert(data, size, m_format.encoding == FileFormat::Encoding::Windows1252);
}

// UTF-8 or Windows-1252 bytes to UTF-8, LF to CR LF in a file of bare line feeds.
void Decoder::convert(const char* data, qsizetype size, bool windows1252)
{
    if (!windows1252 && !m_format.bareLineFeeds) {
        emitSafely(data, size); // the bytes as they are
        return;
    }
    for (qsizetype at = 0; at < size; at += PieceBytes) {
        const qsizetype n = std::min(PieceBytes, size - at);
        // Room for four bytes out for each byte in, which covers a line feed growing to CR LF.
        // Working through PieceBytes at a time keeps this buffer at 256 KiB, however large the
        // input.
        m_converted.resize(n * 4);
        char* o = m_converted.data();
        for (qsizetype i = at; i < at + n; ++i) {
            const auto b = static_cast<unsigned char>(data[i]);
            if (b == '\n' && m_format.bareLineFeeds)
                *o++ = '\r';
            if (b < 0x80 || !windows1252)
                *o++ = char(b);
            else
                o = Windows1252::writeUtf8(o, b);
        }
        emitSafely(m_converted.constData(), o - m_converted.constData());
    }
}

// Hands bytes on, holding back a character or CR LF that the end of the piece cuts.
void Decoder::emitSafely(const char* data, qsizetype size)
{
    if (!m_tail.isEmpty()) {
        // Complete the held-back end a byte at a time.
        qsizetype used = 0;
        // A held-back CR needs one more byte to show whether LF follows; a cut character needs its
        // missing continuation bytes.
        while (used < size && safeEnd(m_tail.constData(), m_tail.size()) < m_tail.size())
            m_tail += data[used++];
        const qsizetype end = safeEnd(m_tail.constData(), m_tail.size());
        if (end == m_tail.size() || used == size) {
            if (end > 0)
                m_sink(m_tail.constData(), end);
            m_tail.remove(0, end);
        }
        data += used;
        size -= used;
        // Something is left here only when the input ran out first, so it waits for the next piece
        // or for finish.
        if (!m_tail.isEmpty()) {
            m_tail.append(data, size);
            return;
        }
    }
    const qsizetype end = safeEnd(data, size);
    if (end > 0)
        m_sink(data, end);
    m_tail.append(data + end, size - end);
}

qsizetype Decoder::safeEnd(const char* data, qsizetype size)
{
    qsizetype end = size;
    if (end > 0 && data[end - 1] == '\r')
        --end;
    qsizetype lead = end - 1;
    // Steps back over at most three continuation bytes, the most a UTF-8 character has, to find
    // the lead byte of the last character.
    while (lead >= 0 && end - lead < 4 && continuation(data[lead]))
        --lead;
    if (lead >= 0) {
        const auto b = static_cast<unsigned char>(data[lead]);
        // The lead byte tells the full length. For 'a' E2 82, the lead E2 needs 3 bytes but only 2
        // are there, so the end moves back to 1 and E2 82 is held.
        const qsizetype need = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        if (end - lead < need)
            end = lead;
    }
    return end;
}

void Decoder::finish()
{
    if (m_format.encoding == FileFormat::Encoding::Other) {
        const QByteArray mark = ConvertedText::byteOrderMark(m_format);
        const QByteArrayView body = QByteArrayView(m_whole).startsWith(mark) ? QByteArrayView(m_whole).sliced(mark.size())
                                                                            : QByteArrayView(m_whole);
        const QByteArray utf8 = CharsetConverter(m_format.charset).decode(body).toUtf8();
        m_whole.clear();
        // The converted text is UTF-8 by now, so only its line ends may still need changing. This
        // has to come before the tail is flushed, as it can leave a tail of its own.
        convert(utf8.constData(), utf8.size(), false);
    }
    // Nothing more can complete the tail, so a lone CR or a cut character at the end of the file
    // goes out as it is.
    if (!m_tail.isEmpty())
        m_sink(m_tail.constData(), m_tail.size());
    m_tail.clear();
}

// ---- Encoder ---------------------------------------------------------------------------

Encoder::Encoder(const FileFormat& format, Sink sink) : m_format(format), m_sink(std::move(sink))
{
    m_out.reserve(PieceBytes + 16);
}

void Encoder::emitBytes(const char* data, qsizetype size)
{
    // CR LF back to LF for a file of bare line feeds; a CR at a piece's end waits.
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        if (m_format.bareLineFeeds) {
            // The waiting CR is dropped before LF and written before anything else: "\r\r\n" gives
            // "\r\n", as only the second CR belongs to the line end.
            if (m_carryCr) {
                m_carryCr = false;
                if (c != '\n')
                    m_out += '\r';
            }
            if (c == '\r') {
                m_carryCr = true;
                continue;
            }
        }
        m_out += c;
    }
    if (m_out.size() >= PieceBytes) {
        m_sink(m_out.constData(), m_out.size());
        m_out.clear();
    }
}

void Encoder::feed(const char* utf8, qsizetype size)
{
    if (m_format.encoding == FileFormat::Encoding::Other) {
        m_whole.append(utf8, size);
        return;
    }
    if (!m_started) {
        m_started = true;
        if (m_format.encoding == FileFormat::Encoding::Utf8 && m_format.byteOrderMark)
            m_out += "\xEF\xBB\xBF";
    }
    if (m_format.encoding == FileFormat::Encoding::Utf8) {
        emitBytes(utf8, size);
        return;
    }
    // The decoder remembers an unfinished character between calls, so a piece may end in the
    // middle of one.
    const QString text = m_decoder.decode(QByteArrayView(utf8, size));
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* o = bytes.data();
    for (QChar ch : text)
        *o++ = char(Windows1252::byteOf(ch.unicode())); // the caller checked that it holds
    emitBytes(bytes.constData(), bytes.size());
}

void Encoder::finish()
{
    if (m_format.encoding == FileFormat::Encoding::Other) {
        // The whole text is here, so no CR LF can be split and a plain replacement does the work
        // of m_carryCr.
        if (m_format.bareLineFeeds)
            m_whole.replace("\r\n", "\n");
        QString text = m_decoder.decode(m_whole);
        m_whole.clear();
        const QByteArray bytes = ConvertedText::encode(text, m_format).bytes;
        if (!bytes.isEmpty())
            m_sink(bytes.constData(), bytes.size());
        return;
    }
    // With no text fed, this still writes the byte order mark, so an empty document keeps it.
    if (!m_started)
        feed(nullptr, 0);
    if (m_carryCr)
        m_out += '\r';
    m_carryCr = false;
    if (!m_out.isEmpty())
        m_sink(m_out.constData(), m_out.size());
    m_out.clear();
}

// ---- Windows1252Check ------------------------------------------------------------------

void Windows1252Check::feed(const char* utf8, qsizetype size)
{
    if (!m_holds)
        return;
    // ASCII needs no decoding.
    qsizetype i = 0;
    // In well-formed UTF-8 the rest of a character cut by the last piece starts at 0x80 or above,
    // so this skips none of it.
    while (i < size && static_cast<unsigned char>(utf8[i]) < 0x80)
        ++i;
    if (i == size)
        return;
    const QString text = m_decoder.decode(QByteArrayView(utf8 + i, size - i));
    for (QChar ch : text)
        if (Windows1252::byteOf(ch.unicode()) < 0) {
            m_holds = false;
            return;
        }
}

} // namespace DocumentStream

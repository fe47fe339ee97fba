// SPDX-License-Identifier: GPL-3.0-or-later
#include "documentcodec.h"

#include "convertedtext.h"
#include "documentstream.h"
#include "encodingdecision.h"
#include "windows1252.h"

#include "interfaces/charsetguesser.h"

#include <QStringDecoder>

// Turns a file's bytes into text and back, all in memory. Decoding scans the bytes, lets
// EncodingRules choose a format, then takes one of two paths: ConvertedText for Other, the
// DocumentStream decoder for the rest. Encoding splits the same way and falls back to UTF-8 when
// the format cannot hold the text. The format in either result is the one really used, so callers
// should keep that one.
DecodedText decodeDocument(const QByteArray& raw, const CharsetGuesser* guesser)
{
    DocumentStream::FormatScan scan;
    scan.feed(raw.constData(), raw.size());
    DecodedText out;
    // The same head of the file as Open decides on, so both read a long page alike.
    const QByteArrayView head = QByteArrayView(raw).first(std::min(raw.size(), EncodingRules::SampleBytes));
    const EncodingDecision decision = EncodingRules::decide(head, scan.format(), [&] {
        return guesser ? guesser->guess(head) : QByteArray();
    });
    out.format = decision.format;
    if (out.format.encoding == FileFormat::Encoding::Other) {
        if (std::optional<QString> text = ConvertedText::decodeExactly(raw, out.format)) {
            out.format.bareLineFeeds = ConvertedText::bareLineFeedsOnly(*text);
            // The flag is set only when no CR LF occurs, so this cannot turn a CR LF into CR CR
            // LF.
            if (out.format.bareLineFeeds)
                text->replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
            out.text = *text;
            return out;
        }
        // The conversion was refused, so the format found by the scan takes over and the bytes are
        // decoded below.
        out.format = scan.format();
    }
    QByteArray utf8;
    utf8.reserve(scan.utf8SizeAs(out.format));
    DocumentStream::Decoder decoder(out.format, [&utf8](const char* data, qsizetype size) { utf8.append(data, size); });
    decoder.feed(raw.constData(), raw.size());
    decoder.finish();
    // Any further U+FEFF is the author's own character and stays.
    QStringDecoder toText(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    out.text = toText.decode(utf8);
    return out;
}

bool windows1252Holds(const QString& text)
{
    // One UTF-16 unit without a byte settles it; an empty text is held.
    for (QChar c : text)
        if (Windows1252::byteOf(c.unicode()) < 0)
            return false;
    return true;
}

FileFormat formatToWrite(const FileFormat& format, bool windows1252Holds, bool* fellBack)
{
    FileFormat out = format;
    // Only Windows-1252 falls back here; for the other encodings the windows1252Holds argument has
    // no effect.
    const bool fall = format.encoding == FileFormat::Encoding::Windows1252 && !windows1252Holds;
    if (fall) {
        out.encoding = FileFormat::Encoding::Utf8;
        out.byteOrderMark = false;
    }
    if (fellBack)
        *fellBack = fall;
    return out;
}

EncodedText encodeDocument(const QString& text, const FileFormat& format)
{
    EncodedText out;
    if (format.encoding == FileFormat::Encoding::Other) {
        QString inFile = text;
        if (format.bareLineFeeds)
            inFile.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // Line ends are changed in the text, before conversion, because CR LF is not two adjacent
        // bytes in UTF-16.
        ConvertedText::Encoded encoded = ConvertedText::encode(inFile, format);
        if (encoded.firstUnheld < 0) {
            out.bytes = std::move(encoded.bytes);
            out.format = format;
            return out;
        }
        // A new FileFormat is UTF-8 without a mark, so only the line ends are carried over. The
        // nested call gets the original text, not inFile, and cannot come back to this branch.
        FileFormat utf8;
        utf8.bareLineFeeds = format.bareLineFeeds;
        out = encodeDocument(text, utf8);
        // Set after the call, whose result has replaced all of out.
        out.fellBackToUtf8 = true;
        return out;
    }
    const bool check = format.encoding == FileFormat::Encoding::Windows1252;
    // The text is searched only for Windows-1252; other formats pass true without a look.
    out.format = formatToWrite(format, !check || windows1252Holds(text), &out.fellBackToUtf8);
    const QByteArray utf8 = text.toUtf8();
    // The three extra bytes leave room for a UTF-8 mark.
    out.bytes.reserve(utf8.size() + 3);
    DocumentStream::Encoder encoder(out.format, [&out](const char* data, qsizetype size) { out.bytes.append(data, size); });
    encoder.feed(utf8.constData(), utf8.size());
    encoder.finish();
    return out;
}

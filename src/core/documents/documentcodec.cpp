#include "documentcodec.h"

#include "documentstream.h"
#include "windows1252.h"

#include <QStringDecoder>

DecodedText decodeDocument(const QByteArray& raw)
{
    DocumentStream::FormatScan scan;
    scan.feed(raw.constData(), raw.size());
    DecodedText out;
    out.format = scan.format();
    QByteArray utf8;
    utf8.reserve(scan.utf8Size());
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
    for (QChar c : text)
        if (Windows1252::byteOf(c.unicode()) < 0)
            return false;
    return true;
}

FileFormat formatToWrite(const FileFormat& format, bool windows1252Holds, bool* fellBack)
{
    FileFormat out = format;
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
    const bool check = format.encoding == FileFormat::Encoding::Windows1252;
    out.format = formatToWrite(format, !check || windows1252Holds(text), &out.fellBackToUtf8);
    const QByteArray utf8 = text.toUtf8();
    out.bytes.reserve(utf8.size() + 3);
    DocumentStream::Encoder encoder(out.format, [&out](const char* data, qsizetype size) { out.bytes.append(data, size); });
    encoder.feed(utf8.constData(), utf8.size());
    encoder.finish();
    return out;
}


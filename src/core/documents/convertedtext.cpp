// SPDX-License-Identifier: GPL-3.0-or-later
#include "convertedtext.h"

#include "charsetconverter.h"

namespace ConvertedText {

// Carries whole texts to and from the encodings CharsetConverter handles, accepting a result only
// when a round trip reproduces the input. decodeExactly takes the mark off, decodes, then encodes
// again and compares bytes; encode works the other way round and compares texts. Both take the
// mark from byteOrderMark, so what one writes is what the other expects in front.
QByteArray byteOrderMark(const FileFormat& f)
{
    if (!f.byteOrderMark)
        return {};
    if (f.encoding == FileFormat::Encoding::Utf8)
        return "\xEF\xBB\xBF";
    if (f.charset == "UTF-16LE")
        return "\xFF\xFE";
    if (f.charset == "UTF-16BE")
        return "\xFE\xFF";
    return {};
}

std::optional<QString> decodeExactly(QByteArrayView bytes, const FileFormat& f)
{
    const QByteArray mark = byteOrderMark(f);
    // An empty mark matches every input, so a format without one goes on with all its bytes as the
    // body.
    if (!bytes.startsWith(mark))
        return std::nullopt;
    const QByteArrayView body = bytes.sliced(mark.size());
    const CharsetConverter converter(f.charset);
    if (!converter.isValid())
        return std::nullopt;
    QString text = converter.decode(body);
    // The edit control holds UTF-8, which has no form for half a surrogate pair.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return std::nullopt;
    }
    if (converter.encode(text) != body)
        return std::nullopt;
    return text;
}

Encoded encode(QStringView text, const FileFormat& f)
{
    Encoded out;
    const CharsetConverter converter(f.charset);
    if (!converter.isValid()) {
        // An unknown charset counts as a failure at the first character, even for an empty text,
        // so testing firstUnheld is enough.
        out.firstUnheld = 0;
        return out;
    }
    const QByteArray body = converter.encode(text);
    const QString back = converter.decode(body);
    if (back != text) {
        qsizetype i = 0;
        while (i < back.size() && i < text.size() && back[i] == text[i])
            ++i;
        // A pair of surrogates is one character: point at its first half.
        if (i > 0 && i < text.size() && text[i].isLowSurrogate() && text[i - 1].isHighSurrogate())
            --i;
        // If back only has extra characters after a matching text of 5, i stops at 5 and is
        // reported as 4, the last index.
        out.firstUnheld = std::min(i, text.size() - 1);
        return out;
    }
    out.bytes = byteOrderMark(f) + body;
    return out;
}

bool bareLineFeedsOnly(QStringView text)
{
    bool lineFeed = false;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'\n') {
            // A single CR LF settles the answer, whatever lone line feeds came before it.
            if (i > 0 && text[i - 1] == u'\r')
                return false;
            lineFeed = true;
        }
    return lineFeed;
}

} // namespace ConvertedText

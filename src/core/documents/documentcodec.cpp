#include "documentcodec.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <array>

namespace {

// Characters of the bytes 0x80-0x9F; the undefined ones map to the C1 control of their value.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte for a character, or -1 when Windows-1252 has none.
int windows1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (HighControls[i] == c)
            return 0x80 + i;
    return -1;
}

bool hasBareLineFeedsOnly(const QByteArray& bytes)
{
    const char* p = bytes.constData();
    const qsizetype n = bytes.size();
    bool lineFeed = false;
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] == '\n') {
            if (i > 0 && p[i - 1] == '\r')
                return false;
            lineFeed = true;
        }
    }
    return lineFeed;
}

QByteArray lineFeedsToCrLf(const QByteArray& bytes)
{
    qsizetype extra = 0;
    for (char c : bytes)
        extra += c == '\n';
    QByteArray out;
    out.resize(bytes.size() + extra);
    char* o = out.data();
    for (char c : bytes) {
        if (c == '\n')
            *o++ = '\r';
        *o++ = c;
    }
    return out;
}

// CR LF to LF in place.
void crLfToLineFeeds(QByteArray& bytes)
{
    char* p = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype w = 0;
    for (qsizetype r = 0; r < n; ++r) {
        if (p[r] == '\r' && r + 1 < n && p[r + 1] == '\n')
            continue;
        p[w++] = p[r];
    }
    bytes.truncate(w);
}

QString decodeWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(text.data());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *o++ = b >= 0x80 && b < 0xA0 ? HighControls[b - 0x80] : char16_t(b);
    }
    return text;
}

} // namespace

DecodedText decodeDocument(const QByteArray& raw)
{
    DecodedText out;
    out.format.bareLineFeeds = hasBareLineFeedsOnly(raw);
    const QByteArray bytes = out.format.bareLineFeeds ? lineFeedsToCrLf(raw) : raw;
    if (QByteArrayView(bytes).isValidUtf8()) {
        out.format.encoding = FileFormat::Encoding::Utf8;
        QByteArrayView body(bytes);
        if (body.startsWith("\xEF\xBB\xBF")) {
            out.format.byteOrderMark = true;
            body = body.sliced(3);
        }
        // Any further U+FEFF is the author's own character and stays.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        out.text = decoder.decode(body);
    } else {
        out.format.encoding = FileFormat::Encoding::Windows1252;
        out.text = decodeWindows1252(bytes);
    }
    return out;
}

bool windows1252Holds(const QString& text)
{
    for (QChar c : text)
        if (windows1252Byte(c.unicode()) < 0)
            return false;
    return true;
}

EncodedText encodeDocument(const QString& text, const FileFormat& format)
{
    EncodedText out;
    out.format = format;
    if (format.encoding == FileFormat::Encoding::Windows1252) {
        out.bytes.resize(text.size());
        char* o = out.bytes.data();
        bool held = true;
        for (QChar c : text) {
            const int b = windows1252Byte(c.unicode());
            if (b < 0) {
                held = false;
                break;
            }
            *o++ = char(b);
        }
        if (!held) {
            out.fellBackToUtf8 = true;
            out.format.encoding = FileFormat::Encoding::Utf8;
            out.format.byteOrderMark = false;
        }
    }
    if (out.format.encoding == FileFormat::Encoding::Utf8) {
        out.bytes = text.toUtf8();
        if (out.format.byteOrderMark)
            out.bytes.prepend("\xEF\xBB\xBF");
    }
    if (format.bareLineFeeds)
        crLfToLineFeeds(out.bytes);
    return out;
}

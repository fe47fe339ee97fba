// SPDX-License-Identifier: GPL-3.0-or-later
#include "encodingdecision.h"

#include "charsetconverter.h"
#include "charsets.h"
#include "metacharset.h"
#include "windows1252.h"

namespace {

// Decides which encoding a page is read in and words that decision for the status field. The
// evidence is taken in order of strength: a byte order mark, then the label the page declares,
// then the detector's guess, with the UTF-8 or Windows-1252 rule standing when none of them
// applies. When the chosen encoding turns out not to reproduce the bytes, fallBack returns to that
// rule and says why. Nothing is kept between calls; each decision is built anew and carries its
// own reason and problem.
QString reasonText(EncodingDecision::Reason r)
{
    // There is no default case, so a compiler can warn when a new reason lacks its text; a value
    // outside the enum gives an empty string.
    switch (r) {
    case EncodingDecision::Reason::NewPage:
        return QStringLiteral("new page");
    case EncodingDecision::Reason::Utf8Rule:
        return QStringLiteral("valid UTF-8");
    case EncodingDecision::Reason::Windows1252Rule:
        return QStringLiteral("not valid UTF-8");
    case EncodingDecision::Reason::ByteOrderMark:
        return QStringLiteral("byte order mark");
    case EncodingDecision::Reason::Meta:
        return QStringLiteral("meta charset");
    case EncodingDecision::Reason::Detected:
        return QStringLiteral("detected");
    case EncodingDecision::Reason::Chosen:
        return QStringLiteral("chosen");
    case EncodingDecision::Reason::Saved:
        return QStringLiteral("as saved");
    case EncodingDecision::Reason::Recovered:
        return QStringLiteral("recovered");
    }
    return {};
}

// Meant for a file whose mark has just been seen, which is why byteOrderMark is set without a
// further test.
FileFormat utf16(const char* name)
{
    FileFormat f;
    f.encoding = FileFormat::Encoding::Other;
    f.charset = name;
    f.byteOrderMark = true;
    return f;
}

// Encodings the detector tells apart from Windows-1252; its Western answers mean that one.
bool trustedGuess(const FileFormat& f)
{
    // A UTF-8 guess fails the first test. UTF-16 is left out because decide accepts it only from
    // its byte order mark.
    return f.encoding == FileFormat::Encoding::Other && f.charset != "ISO-8859-15" && !f.charset.startsWith("UTF-16");
}

// Goes by the prefix of the name, so a multi-byte charset such as Shift_JIS gives false and is not
// compared with Windows-1252.
bool isSingleByte(const FileFormat& f)
{
    return f.charset.startsWith("windows-") || f.charset.startsWith("ISO-8859-") || f.charset.startsWith("KOI8-");
}

// Whether a single-byte encoding reads the bytes as Windows-1252 does: then the detector
// changes nothing the user sees, and the page keeps the rule it has always had (under which,
// say, a euro sign typed later still fits).
bool readsLikeWindows1252(QByteArrayView bytes, const FileFormat& f)
{
    const QString text = CharsetConverter(f.charset).decode(bytes);
    // The comparison below pairs byte i with character i, which needs one UTF-16 unit per byte.
    // For example, byte 0xE0 is U+0430 in windows-1251 but U+00E0 in Windows-1252, so the answer
    // is false; plain ASCII bytes give true.
    if (text.size() != bytes.size())
        return false;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (text[i].unicode() != Windows1252::characterOf(static_cast<unsigned char>(bytes[i])))
            return false;
    return true;
}

} // namespace

QString EncodingDecision::statusText() const
{
    const QString text = QStringLiteral("%1 (%2)").arg(Charsets::displayName(format), reasonText(reason));
    return problem.isEmpty() ? text : text + QStringLiteral(" - ") + problem;
}

namespace EncodingRules {

QString disagreement(const QByteArray& declared, const FileFormat& format)
{
    if (declared.isEmpty())
        return {};
    const QString said = QStringLiteral("the page declares \"%1\"").arg(QString::fromLatin1(declared));
    const std::optional<FileFormat> named = Charsets::formatForLabel(declared);
    // A label that cannot be resolved cannot be compared either, so it is reported whatever the
    // format is.
    if (!named)
        return said + QStringLiteral(", an encoding Tagloom does not know");
    // "utf-16" names either byte order.
    const bool utf16Label = declared.trimmed().compare("utf-16", Qt::CaseInsensitive) == 0;
    // The second test lets "utf-16" agree with a UTF-16BE page as well as a UTF-16LE one,
    // whichever of them the label resolves to.
    if (Charsets::sameEncoding(*named, format) || (utf16Label && format.charset.startsWith("UTF-16")))
        return {};
    return said;
}

EncodingDecision decide(QByteArrayView head, const FileFormat& byteRule, const std::function<QByteArray()>& guess)
{
    EncodingDecision d;
    d.declared = MetaCharset::find(head);
    // Positions past the end give -1, so an empty or one-byte file matches no mark. The cast to
    // unsigned matters: a signed char holding 0xFF would compare as -1.
    const auto byte = [&](qsizetype i) { return i < head.size() ? static_cast<unsigned char>(head[i]) : -1; };
    if (byte(0) == 0xFF && byte(1) == 0xFE) {
        d.format = utf16("UTF-16LE");
        d.reason = EncodingDecision::Reason::ByteOrderMark;
    } else if (byte(0) == 0xFE && byte(1) == 0xFF) {
        d.format = utf16("UTF-16BE");
        d.reason = EncodingDecision::Reason::ByteOrderMark;
    } else if (byteRule.encoding == FileFormat::Encoding::Utf8 && byteRule.byteOrderMark) {
        d.format = byteRule;
        d.reason = EncodingDecision::Reason::ByteOrderMark;
    }
    // A mark outranks the declaration. A file starting FF FE that declares "windows-1251" is read
    // as UTF-16LE, and the declaration only becomes the problem text.
    if (d.reason == EncodingDecision::Reason::ByteOrderMark) {
        d.problem = disagreement(d.declared, d.format);
        return d;
    }
    // The byte rule is the starting point and stays in force unless a branch below replaces it.
    d.format = byteRule;
    d.reason = byteRule.encoding == FileFormat::Encoding::Utf8 ? EncodingDecision::Reason::Utf8Rule
                                                               : EncodingDecision::Reason::Windows1252Rule;
    if (!d.declared.isEmpty()) {
        std::optional<FileFormat> named = Charsets::formatForLabel(d.declared);
        // A page read byte by byte cannot be UTF-16: browsers take that label for UTF-8.
        if (named && named->charset.startsWith("UTF-16"))
            named = FileFormat{};
        if (!named) {
            d.problem = disagreement(d.declared, d.format);
        } else if (named->encoding == FileFormat::Encoding::Utf8 && byteRule.encoding != FileFormat::Encoding::Utf8) {
            // Bytes that are not UTF-8 would be lost as UTF-8: the Windows-1252 rule keeps them.
            d.problem = QStringLiteral("the page declares \"%1\", but its bytes are not valid UTF-8")
                            .arg(QString::fromLatin1(d.declared));
        } else {
            // Assigning the named format replaces every field, so the line ending flag found in
            // the file is carried across. A declared single-byte encoding wins here even over
            // bytes that are valid UTF-8.
            const bool bareLineFeeds = d.format.bareLineFeeds;
            d.format = *named;
            d.format.bareLineFeeds = bareLineFeeds;
            d.reason = EncodingDecision::Reason::Meta;
        }
        // With a declaration present the detector is not asked, even when the label is unknown or
        // was overruled.
        return d;
    }
    // An empty guess function is allowed and leaves the byte rule in place; calling it untested
    // would throw.
    if (byteRule.encoding != FileFormat::Encoding::Utf8 && guess) {
        const std::optional<FileFormat> guessed = Charsets::formatForLabel(guess());
        // Only head is compared. If it is all ASCII, a KOI8-R guess reads the same as Windows-1252
        // and is dropped; a windows-1251 guess with 0xE0 in head is taken.
        if (guessed && trustedGuess(*guessed) && !(isSingleByte(*guessed) && readsLikeWindows1252(head, *guessed))) {
            d.format = *guessed;
            d.format.bareLineFeeds = byteRule.bareLineFeeds;
            d.reason = EncodingDecision::Reason::Detected;
        }
    }
    return d;
}

// The result depends only on byteRule; the first decision supplies the declared label and the
// wording of the problem.
EncodingDecision fallBack(const EncodingDecision& first, const FileFormat& byteRule)
{
    EncodingDecision d;
    d.format = byteRule;
    d.reason = byteRule.encoding == FileFormat::Encoding::Utf8 ? EncodingDecision::Reason::Utf8Rule
                                                               : EncodingDecision::Reason::Windows1252Rule;
    d.declared = first.declared;
    d.problem = QStringLiteral("%1 does not read it back byte for byte").arg(Charsets::displayName(first.format));
    // A declared encoding gets the longer text, such as: the page declares "shift_jis", but
    // Shift_JIS does not read it back byte for byte. Otherwise the short sentence stands alone.
    if (first.reason == EncodingDecision::Reason::Meta)
        d.problem =
            QStringLiteral("the page declares \"%1\", but %2").arg(QString::fromLatin1(first.declared), d.problem);
    return d;
}

} // namespace EncodingRules

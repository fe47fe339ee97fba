// SPDX-License-Identifier: GPL-3.0-or-later
#include "charsets.h"

#include <QHash>

namespace Charsets {

namespace {

// Keeps the table of encodings offered by name and the wider table of labels that pages may
// declare, and translates between these and FileFormat values. Both tables are built on first use
// and then only read. UTF-8 and Windows-1252 have their own enum values, while the rest share
// Other and are told apart by charset name. The byte order mark is separate from the encoding, so
// comparisons ignore it.
FileFormat utf8(bool mark)
{
    // The encoding is left at FileFormat's default, so this relies on that default being Utf8.
    FileFormat f;
    f.byteOrderMark = mark;
    return f;
}

FileFormat windows1252()
{
    FileFormat f;
    f.encoding = FileFormat::Encoding::Windows1252;
    return f;
}

FileFormat other(const char* name, bool mark = false)
{
    FileFormat f;
    f.encoding = FileFormat::Encoding::Other;
    // sameEncoding compares this name exactly, case included, so both tables must spell it alike.
    f.charset = name;
    f.byteOrderMark = mark;
    return f;
}

std::vector<Listed> buildListed()
{
    // The UTF-16 entries carry a mark; displayName adds a suffix for the same encodings without
    // one.
    std::vector<Listed> l{{QStringLiteral("UTF-8"), utf8(false)},
                          {QStringLiteral("UTF-8 with BOM"), utf8(true)},
                          {QStringLiteral("UTF-16 LE"), other("UTF-16LE", true)},
                          {QStringLiteral("UTF-16 BE"), other("UTF-16BE", true)}};
    for (int n = 1250; n <= 1258; ++n) {
        const QByteArray name = "windows-" + QByteArray::number(n);
        // 1252 must use its own enum value. Stored as Other, it would not compare equal to the
        // format that windows1252() gives.
        l.push_back({QStringLiteral("Windows-%1").arg(n), n == 1252 ? windows1252() : other(name.constData())});
    }
    // ISO-8859-1 is listed here as an encoding of its own, although the label of that name leads
    // to Windows-1252.
    for (int n = 1; n <= 16; ++n) {
        if (n == 12) // never finished as a standard
            continue;
        const QByteArray name = "ISO-8859-" + QByteArray::number(n);
        l.push_back({QString::fromLatin1(name), other(name.constData())});
    }
    for (const char* name : {"KOI8-R", "KOI8-U", "Shift_JIS", "EUC-JP", "ISO-2022-JP", "EUC-KR", "GB18030", "Big5"})
        l.push_back({QString::fromLatin1(name), other(name)});
    return l;
}

// Labels in lower case to their encoding; the listed names themselves are added on top.
QHash<QByteArray, FileFormat> buildLabels()
{
    // Keys must be lower case, because formatForLabel lowers the label before looking it up.
    QHash<QByteArray, FileFormat> m;
    for (const char* a : {"utf-8", "utf8", "unicode-1-1-utf-8", "x-unicode20utf8"})
        m.insert(a, utf8(false));
    // Browsers read Latin-1 and ASCII labels as Windows-1252, so pages declaring them do too.
    for (const char* a : {"windows-1252", "cp1252", "x-cp1252", "iso-8859-1", "iso8859-1", "iso_8859-1", "latin1", "l1",
                          "cp819", "ibm819", "iso-ir-100", "csisolatin1", "us-ascii", "ascii", "ansi_x3.4-1968"})
        m.insert(a, windows1252());
    // A label says nothing about a mark, so these formats have none, unlike the listed UTF-16
    // entries. Plain "utf-16" is taken as little-endian.
    for (const char* a : {"utf-16", "utf-16le", "unicode", "ucs-2"})
        m.insert(a, other("UTF-16LE"));
    m.insert("utf-16be", other("UTF-16BE"));
    for (int n = 1250; n <= 1258; ++n) {
        // Its labels are already in the table, and inserting them again would replace the enum
        // value with Other.
        if (n == 1252)
            continue;
        const QByteArray name = "windows-" + QByteArray::number(n);
        const FileFormat f = other(name.constData());
        // For 1251 the keys are "windows-1251", "cp1251" and "x-cp1251".
        for (const QByteArray& a : {name, "cp" + QByteArray::number(n), "x-cp" + QByteArray::number(n)})
            m.insert(a, f);
    }
    // Starts at 2 because the labels of part 1 were given to Windows-1252 above.
    for (int n = 2; n <= 16; ++n) {
        if (n == 12)
            continue;
        const QByteArray digits = QByteArray::number(n);
        const QByteArray name = "ISO-8859-" + digits;
        const FileFormat f = other(name.constData());
        for (const QByteArray& a : {"iso-8859-" + digits, "iso8859-" + digits, "iso_8859-" + digits})
            m.insert(a, f);
    }
    // Alias on the left in lower case, charset on the right spelled as in buildListed. Several
    // aliases lead to a wider encoding: "gb2312" and "gbk" are both read as GB18030, which
    // contains them.
    const std::pair<const char*, const char*> more[] = {
        {"latin2", "ISO-8859-2"},
        {"latin3", "ISO-8859-3"},
        {"latin4", "ISO-8859-4"},
        {"cyrillic", "ISO-8859-5"},
        {"arabic", "ISO-8859-6"},
        {"greek", "ISO-8859-7"},
        {"hebrew", "ISO-8859-8"},
        {"iso-8859-8-i", "ISO-8859-8"},
        {"latin5", "ISO-8859-9"},
        {"latin6", "ISO-8859-10"},
        {"tis-620", "ISO-8859-11"},
        {"latin9", "ISO-8859-15"},
        {"latin10", "ISO-8859-16"},
        {"koi8-r", "KOI8-R"},
        {"koi8", "KOI8-R"},
        {"cskoi8r", "KOI8-R"},
        {"koi8-u", "KOI8-U"},
        {"koi8-ru", "KOI8-U"},
        {"shift_jis", "Shift_JIS"},
        {"shift-jis", "Shift_JIS"},
        {"sjis", "Shift_JIS"},
        {"x-sjis", "Shift_JIS"},
        {"ms_kanji", "Shift_JIS"},
        {"csshiftjis", "Shift_JIS"},
        {"windows-31j", "Shift_JIS"},
        {"euc-jp", "EUC-JP"},
        {"x-euc-jp", "EUC-JP"},
        {"iso-2022-jp", "ISO-2022-JP"},
        {"csiso2022jp", "ISO-2022-JP"},
        {"euc-kr", "EUC-KR"},
        {"ks_c_5601-1987", "EUC-KR"},
        {"korean", "EUC-KR"},
        {"windows-949", "EUC-KR"},
        {"cseuckr", "EUC-KR"},
        {"uhc", "EUC-KR"},
        {"cp949", "EUC-KR"},
        {"gb18030", "GB18030"},
        {"gbk", "GB18030"},
        {"gb2312", "GB18030"},
        {"x-gbk", "GB18030"},
        {"cp936", "GB18030"},
        {"chinese", "GB18030"},
        {"big5", "Big5"},
        {"big5-hkscs", "Big5"},
        {"cn-big5", "Big5"},
        {"x-x-big5", "Big5"},
        {"csbig5", "Big5"},
    };
    for (const auto& [alias, name] : more)
        m.insert(alias, other(name));
    return m;
}

} // namespace

const std::vector<Listed>& listed()
{
    // Built once and kept until the program ends, so callers may hold on to the reference.
    static const std::vector<Listed> l = buildListed();
    return l;
}

std::optional<FileFormat> formatForLabel(QByteArray label)
{
    static const QHash<QByteArray, FileFormat> labels = buildLabels();
    // The label is a by-value parameter, so it can be normalised in place: " Latin1 " becomes
    // "latin1" and finds Windows-1252.
    label = label.trimmed().toLower();
    const auto it = labels.constFind(label);
    // An unknown or empty label gives nothing, and the caller has to choose a fallback.
    if (it == labels.constEnd())
        return std::nullopt;
    return *it;
}

QString displayName(const FileFormat& f)
{
    switch (f.encoding) {
    case FileFormat::Encoding::Utf8:
        return f.byteOrderMark ? QStringLiteral("UTF-8 with BOM") : QStringLiteral("UTF-8");
    case FileFormat::Encoding::Windows1252:
        return QStringLiteral("Windows-1252");
    case FileFormat::Encoding::Other:
        break;
    }
    // The match ignores the mark, so UTF-16LE without one still finds "UTF-16 LE" and is shown as
    // "UTF-16 LE without BOM".
    for (const Listed& l : listed())
        if (sameEncoding(l.format, f))
            return f.charset.startsWith("UTF-16") && !f.byteOrderMark ? l.label + QStringLiteral(" without BOM")
                                                                      : l.label;
    // A charset absent from the list is shown under its own name.
    return QString::fromLatin1(f.charset);
}

QByteArray charsetName(const FileFormat& f)
{
    switch (f.encoding) {
    case FileFormat::Encoding::Utf8:
        return "utf-8";
    case FileFormat::Encoding::Windows1252:
        return "windows-1252";
    case FileFormat::Encoding::Other:
        break;
    }
    return f.charset;
}

std::optional<FileFormat> formatForCharsetName(const QByteArray& name)
{
    // Only listed names match here, not aliases: "latin1" gives nothing, and "iso-8859-1" gives
    // ISO-8859-1 itself, where formatForLabel answers Windows-1252.
    for (const Listed& l : listed())
        if (charsetName(l.format).compare(name, Qt::CaseInsensitive) == 0) {
            FileFormat f = l.format;
            // The name alone does not promise a mark, so the one set on the UTF-16 entries is
            // removed from the copy.
            f.byteOrderMark = false;
            return f;
        }
    return std::nullopt;
}

bool sameEncoding(const FileFormat& a, const FileFormat& b)
{
    // The charset counts only for Other; for the two enum encodings its content makes no
    // difference.
    return a.encoding == b.encoding && (a.encoding != FileFormat::Encoding::Other || a.charset == b.charset);
}

} // namespace Charsets

// SPDX-License-Identifier: GPL-3.0-or-later
#include "recoveryentry.h"

#include "charsets.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

namespace RecoveryFormat {
namespace {

// Turns the unsaved state of one document into the bytes of an entry file and back. serialize()
// puts header() in front of the text, while a caller that holds the text separately can use
// header() alone with its length. load() reads a file and hands the bytes to parse(), which checks
// the first line, finds the empty line that ends the header, reads the fields and then compares
// the text with the recorded length. Failures come back as nullopt, with the reason in *error if
// the caller passed one.
const QByteArray Magic = "Tagloom recovery 1\n";
// The most load() reads for a header alone. If the empty line lies beyond it, parse() reports the
// header as incomplete.
constexpr qint64 MaxHeaderBytes = 64 * 1024;

QByteArray line(const char* key, const QByteArray& value)
{
    return QByteArray(key) + ": " + value + '\n';
}

// The encoding by its charset name; an entry with a name this version does not know is
// read as UTF-8, the journal's own text.
FileFormat::Encoding encodingOf(const QByteArray& name, FileFormat& format)
{
    // The last line that names an encoding decides, known or not.
    std::optional<FileFormat> f = Charsets::formatForCharsetName(name);
    if (!f)
        f = Charsets::formatForCharsetName("utf-8");
    // The charset is stored here while the encoding is returned, so the one call in parse() fills
    // both fields.
    format.charset = f ? f->charset : QByteArray();
    return f ? f->encoding : FileFormat::Encoding::Utf8;
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

QByteArray header(const RecoveryEntry& entry, qint64 textBytes)
{
    QByteArray h = Magic;
    // Percent-encoding turns a line feed in a caption or file name into %0A, so a name can neither
    // break its line nor form the empty line that ends the header.
    h += line("caption", entry.caption.toUtf8().toPercentEncoding());
    h += line("file", entry.fileName.toUtf8().toPercentEncoding());
    h += line("file-identity", entry.identity.toText().toUtf8());
    h += line("file-stamp", entry.stamp.toText().toUtf8());
    h += line("encoding", Charsets::charsetName(entry.format));
    h += line("bom", entry.format.byteOrderMark ? "1" : "0");
    h += line("line-ends", entry.format.bareLineFeeds ? "lf" : "crlf");
    h += line("text-bytes", QByteArray::number(textBytes));
    h += '\n';
    return h;
}

QByteArray serialize(const RecoveryEntry& entry)
{
    return header(entry, entry.text.size()) + entry.text;
}

std::optional<RecoveryEntry> parse(const QByteArray& bytes, bool headerOnly, QString* error)
{
    if (!bytes.startsWith(Magic)) {
        setError(error, QStringLiteral("not a recovery entry"));
        return std::nullopt;
    }
    // The search starts at the line feed that ends Magic, so a header without a single field is
    // found as well.
    const qsizetype end = bytes.indexOf("\n\n", Magic.size() - 1);
    if (end < 0) {
        setError(error, QStringLiteral("the entry's header is incomplete"));
        return std::nullopt;
    }
    RecoveryEntry e;
    bool haveLength = false;
    // The part taken includes the line feed of the last field, so the split also gives an empty
    // piece, which the colon test skips.
    const QList<QByteArray> lines = bytes.mid(Magic.size(), end + 1 - Magic.size()).split('\n');
    for (const QByteArray& l : lines) {
        // Only the first ": " separates, so a value may contain another. Unknown keys are ignored,
        // and for a repeated key the last line counts.
        const qsizetype colon = l.indexOf(": ");
        if (colon < 0)
            continue;
        const QByteArray key = l.left(colon);
        const QByteArray value = l.mid(colon + 2);
        if (key == "caption")
            e.caption = QString::fromUtf8(QByteArray::fromPercentEncoding(value));
        else if (key == "file")
            e.fileName = QString::fromUtf8(QByteArray::fromPercentEncoding(value));
        else if (key == "file-identity")
            e.identity = FileIdentity::fromText(QString::fromUtf8(value));
        else if (key == "file-stamp")
            e.stamp = FileStamp::fromText(QString::fromUtf8(value));
        else if (key == "encoding")
            e.format.encoding = encodingOf(value, e.format);
        else if (key == "bom")
            e.format.byteOrderMark = value == "1";
        else if (key == "line-ends")
            e.format.bareLineFeeds = value == "lf";
        else if (key == "text-bytes")
            e.textBytes = value.toLongLong(&haveLength);
    }
    // haveLength stays false without a text-bytes line and becomes false when its value is not a
    // number.
    if (!haveLength || e.textBytes < 0) {
        setError(error, QStringLiteral("the entry does not record its text's length"));
        return std::nullopt;
    }
    // The text is not compared with its length here, so an entry cut short can pass as a header
    // and still fail when it is loaded in full.
    if (headerOnly)
        return e;
    const qsizetype textStart = end + 2;
    if (bytes.size() - textStart != e.textBytes) {
        setError(error, QStringLiteral("the entry holds %1 bytes of text, not the %2 it records")
                            .arg(bytes.size() - textStart)
                            .arg(e.textBytes));
        return std::nullopt;
    }
    e.text = bytes.mid(textStart);
    return e;
}

std::optional<RecoveryEntry> load(const QString& path, bool headerOnly, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        setError(error, f.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = headerOnly ? f.read(MaxHeaderBytes) : f.readAll();
    if (f.error() != QFileDevice::NoError) {
        setError(error, f.errorString());
        return std::nullopt;
    }
    std::optional<RecoveryEntry> e = parse(bytes, headerOnly, error);
    if (e)
        e->changed = QFileInfo(path).lastModified();
    return e;
}

} // namespace RecoveryFormat

// SPDX-License-Identifier: GPL-3.0-or-later
#include "documentfile.h"

#include "charsets.h"
#include "convertedtext.h"
#include "metacharset.h"

#include "app/atomicsave.h"
#include "interfaces/charsetguesser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <fcntl.h>
#include <unistd.h>

namespace DocumentFile {

namespace {

// Reads files in pieces under a size limit, settles their encoding, passes their text on as UTF-8
// and writes bytes back through AtomicSave. read and readAs both start with scanFile, which feeds
// each piece to a FormatScan and keeps the head as a sample for the encoding rules. The open file
// stays in the ReadResult, and transfer and content rewind and decode that same file, so the path
// is not opened twice. Failures come back as text in the results.
constexpr qint64 ChunkSize = 1 << 20;
constexpr int MaxNameBytes = 255;

QString megabytes(qint64 bytes)
{
    // Whole megabytes, rounded down: 1,572,864 bytes show as 1.
    return QString::number(bytes / (1024 * 1024));
}

QString writeAll(QIODevice& file, const char* data, qint64 size)
{
    while (size > 0) {
        const qint64 written = file.write(data, size);
        // Zero counts as a failure too, since a device that takes nothing would keep the loop
        // going for ever. Fewer bytes than offered are fine: the rest goes in the next round.
        if (written <= 0)
            return file.errorString();
        data += written;
        size -= written;
    }
    return {};
}

} // namespace

// "a.html" gives an empty string, "/a.html" gives "/" and "/x/a.html" gives "/x". The root needs
// its own case, as cutting at the slash would leave nothing.
QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    if (slash == 0)
        return QStringLiteral("/");
    return path.left(slash);
}

namespace {

// A converted encoding's text, checked to give back every byte; its line ends and size.
bool checkConverted(ReadResult& r)
{
    // The scan left the file at its end, so it has to be rewound before it is read again.
    if (!r.file->seek(0))
        return false;
    const QByteArray bytes = r.file->readAll();
    if (r.file->error() != QFileDevice::NoError)
        return false;
    const std::optional<QString> text = ConvertedText::decodeExactly(bytes, r.format);
    if (!text)
        return false;
    r.format.bareLineFeeds = ConvertedText::bareLineFeedsOnly(*text);
    // Each bare line feed will become CR LF, one byte more: "a", LF, "b" counts as 4, not 3.
    r.utf8Size = text->toUtf8().size() + (r.format.bareLineFeeds ? text->count(QLatin1Char('\n')) : 0);
    // The decision holds its own copy of the format and has to follow the line ends just found. On
    // the failing paths above, both stay unchanged.
    r.decision.format = r.format;
    return true;
}

ReadResult scanFile(const QString& path, qint64 maxBytes, DocumentStream::FormatScan& scan, QByteArray& sample);

} // namespace

ReadResult read(const QString& path, qint64 maxBytes, const CharsetGuesser* guesser)
{
    DocumentStream::FormatScan scan;
    QByteArray sample;
    ReadResult r = scanFile(path, maxBytes, scan, sample);
    if (!r.ok)
        return r;
    // What the bytes alone suggest, kept apart because it is needed again if the chosen encoding
    // is refused.
    const FileFormat byteRule = scan.format();
    // The guesser is wrapped in a function, so it runs only if decide calls it; without a guesser
    // the answer is an empty name.
    r.decision = EncodingRules::decide(sample, byteRule, [&] { return guesser ? guesser->guess(sample) : QByteArray(); });
    r.format = r.decision.format;
    if (r.format.encoding == FileFormat::Encoding::Other && !checkConverted(r)) {
        r.decision = EncodingRules::fallBack(r.decision, byteRule);
        r.format = r.decision.format;
    }
    // checkConverted has already set the size for a converted encoding; the scan can supply it for
    // the others.
    if (r.format.encoding != FileFormat::Encoding::Other)
        r.utf8Size = scan.utf8SizeAs(r.format);
    return r;
}

ReadResult readAs(const QString& path, const FileFormat& format, qint64 maxBytes)
{
    DocumentStream::FormatScan scan;
    QByteArray sample;
    ReadResult r = scanFile(path, maxBytes, scan, sample);
    if (!r.ok)
        return r;
    const FileFormat found = scan.format();
    r.format = format;
    // The line ends are the file's, not the caller's choice. For a converted encoding
    // checkConverted replaces this with what the decoded text shows.
    r.format.bareLineFeeds = found.bareLineFeeds;
    // The mark is the file's: there when its bytes begin with the one this encoding writes.
    FileFormat marked = format;
    // byteOrderMark returns a mark only when the flag is set, so a copy with the flag on is asked
    // which mark would be written. Where there is none, as in Windows-1252, the result stays
    // false.
    marked.byteOrderMark = true;
    const QByteArray mark = ConvertedText::byteOrderMark(marked);
    r.format.byteOrderMark = !mark.isEmpty() && sample.startsWith(mark);
    r.decision.reason = EncodingDecision::Reason::Chosen;
    r.decision.declared = MetaCharset::find(sample);
    r.decision.format = r.format;
    // Stays true for Windows-1252, which gives every byte a character of its own.
    bool exact = true;
    if (format.encoding == FileFormat::Encoding::Utf8)
        exact = found.encoding == FileFormat::Encoding::Utf8;
    else if (format.encoding == FileFormat::Encoding::Other)
        exact = checkConverted(r);
    if (!exact) {
        // A fresh result, so the open file and the half-settled format do not leave with the
        // error.
        ReadResult refused;
        refused.error = QStringLiteral("%1 cannot be read as %2:\r\nIts bytes are not %2, so some of them would be "
                                       "lost. The document is as it was.")
                            .arg(path, Charsets::displayName(format));
        return refused;
    }
    if (r.format.encoding != FileFormat::Encoding::Other)
        r.utf8Size = scan.utf8SizeAs(r.format);
    r.decision.problem = EncodingRules::disagreement(r.decision.declared, r.format);
    return r;
}

namespace {

ReadResult scanFile(const QString& path, qint64 maxBytes, DocumentStream::FormatScan& scan, QByteArray& sample)
{
    ReadResult r;
    const QFileInfo info(path);
    auto fail = [&](const QString& why) {
        r.error = QStringLiteral("Cannot open %1:\r\n%2").arg(path, why);
        return r;
    };
    if (info.isDir())
        return fail(QStringLiteral("It is a folder, not a file."));
    // Checked before opening, because opening a pipe can block until something writes to it. A
    // path that does not exist passes and gets its message from open.
    if (info.exists() && !info.isFile())
        return fail(QStringLiteral("It is not a regular file (a device, pipe or socket)."));
    if (info.size() > maxBytes)
        return fail(QStringLiteral("The file is %1 MB long; Tagloom opens files of up to %2 MB.")
                        .arg(megabytes(info.size()), megabytes(maxBytes)));
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return fail(file->errorString());
    // One byte more than allowed tells a file that grew since it was measured.
    qint64 total = 0;
    QByteArray piece(ChunkSize, Qt::Uninitialized);
    for (;;) {
        // With a limit of 10 and 8 bytes read, at most 3 are requested; if all 3 come, the total
        // is 11 and the file is refused. The request never drops to 0, since a total above the
        // limit has already returned.
        const qint64 got = file->read(piece.data(), std::min<qint64>(ChunkSize, maxBytes + 1 - total));
        if (got < 0 || file->error() != QFileDevice::NoError)
            return fail(file->errorString());
        if (got == 0)
            break;
        scan.feed(piece.constData(), got);
        // Only what the sample still lacks is copied, so it ends at SampleBytes however the reads
        // are divided.
        if (sample.size() < EncodingRules::SampleBytes)
            sample.append(piece.constData(), std::min<qint64>(got, EncodingRules::SampleBytes - sample.size()));
        total += got;
        if (total > maxBytes)
            return fail(QStringLiteral("The file is longer than %1 MB, the most Tagloom opens.").arg(megabytes(maxBytes)));
    }
    r.format = scan.format();
    r.utf8Size = scan.utf8Size();
    // The file stays open at its end; whoever reads it next has to seek first.
    r.file = std::move(file);
    r.ok = true;
    return r;
}

} // namespace

bool needsWriteInPlace(const QString& path)
{
    // The folder that counts is the one of the file a link points at: the save replaces that.
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.canonicalFilePath() : info.absoluteFilePath();
    // A new file, or a link whose target is gone, has nothing to write into, so the usual save
    // applies.
    if (target.isEmpty() || !QFileInfo(target).isFile())
        return false;
    const QByteArray file = QFile::encodeName(target);
    // Replacing a file needs write access to its folder, writing in place only to the file. The
    // answer is true just when the file can be written and the folder cannot.
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    // The effective ids decide, as they do for the write itself.
    return ::faccessat(AT_FDCWD, file.constData(), W_OK, AT_EACCESS) == 0 &&
           ::faccessat(AT_FDCWD, folder.constData(), W_OK, AT_EACCESS) != 0;
}

bool transfer(const ReadResult& read, const DocumentStream::Sink& sink)
{
    // Rewinding on each call lets the same result be transferred more than once.
    if (!read.ok || !read.file || !read.file->seek(0))
        return false;
    DocumentStream::Decoder decoder(read.format, sink);
    QByteArray piece(ChunkSize, Qt::Uninitialized);
    bool ok = true;
    for (;;) {
        const qint64 got = read.file->read(piece.data(), ChunkSize);
        if (got < 0) {
            // The sink has received the text before the error by then, and finish still runs, so
            // callers must look at the return value.
            ok = false;
            break;
        }
        if (got == 0)
            break;
        decoder.feed(piece.constData(), got);
    }
    decoder.finish();
    return ok;
}

DecodedText ReadResult::content() const
{
    DecodedText out;
    if (!ok)
        return out;
    QByteArray utf8;
    utf8.reserve(utf8Size);
    transfer(*this, [&utf8](const char* data, qsizetype size) { utf8.append(data, size); });
    QStringDecoder toText(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    out.text = toText.decode(utf8);
    out.format = format;
    return out;
}

WriteResult write(const QString& path, const QByteArray& bytes, const ChunkWriter& writer, bool inPlace)
{
    // The source gives the sink all bytes in one call, and the other overload cuts them into
    // chunks. Capturing by reference works because the source is used only during this call.
    return write(path, ByteSource([&bytes](const DocumentStream::Sink& sink) { sink(bytes.constData(), bytes.size()); }),
                 writer, inPlace);
}

WriteResult write(const QString& path, const ByteSource& produce, const ChunkWriter& writer, bool inPlace)
{
    WriteResult r;
    auto fail = [&](WriteResult::Failure f, const QString& why) {
        r.failure = f;
        r.reason = why;
        return r;
    };
    const QFileInfo info(path);
    // These checks come before AtomicSave begins, so a bad name or a missing folder is reported
    // before a save is started.
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')) || info.fileName().isEmpty())
        return fail(WriteResult::Failure::InvalidName, QStringLiteral("The name holds no file name."));
    if (info.isDir())
        return fail(WriteResult::Failure::InvalidName, QStringLiteral("Filename refers to a directory"));
    // The limit counts bytes, not characters: 130 two-byte letters make 260 and are refused.
    if (info.fileName().toUtf8().size() > MaxNameBytes)
        return fail(WriteResult::Failure::InvalidName, QStringLiteral("File name too long"));
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return fail(WriteResult::Failure::Unreachable, QStringLiteral("No such file or directory"));
    if (!folder.isDir())
        return fail(WriteResult::Failure::Unreachable, QStringLiteral("Not a directory"));

    AtomicSave file(path, inPlace ? AtomicSave::Mode::InPlace : AtomicSave::Mode::Document);
    if (!file.begin())
        return fail(WriteResult::Failure::Unreachable, file.errorText());
    // An empty writer means writeAll. The reference keeps the chosen function object alive to the
    // end of the call.
    const ChunkWriter& put = writer ? writer : ChunkWriter(writeAll);
    QString why;
    produce([&](const char* data, qsizetype size) {
        // 2.5 MB go out as two full chunks and a half one. After the first error, why stays set,
        // so nothing more is written even if the source goes on calling.
        for (qint64 at = 0; why.isEmpty() && at < size; at += ChunkSize)
            why = put(file, data + at, std::min<qint64>(ChunkSize, size - at));
    });
    // The source cannot be told of an error, so it is looked at only here. It must come before
    // commit, or an incomplete file would take the document's place.
    if (!why.isEmpty()) {
        file.cancel();
        return fail(WriteResult::Failure::Unreachable, why);
    }
    if (!file.commit())
        return fail(WriteResult::Failure::Unreachable, file.errorText());
    return r;
}

} // namespace DocumentFile

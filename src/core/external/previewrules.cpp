// SPDX-License-Identifier: GPL-3.0-or-later
#include "previewrules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace {

// Holds the preview's rules as functions without shared state: where the reload script goes into a
// page, which type a file is served with, which paths below the folder may be read, and how the
// Host, Cookie and Range headers are judged. Doubtful paths, hosts and cookies are refused,
// whereas a Range header that can't be used falls back to the whole file. The page scan works on
// plain text and doesn't build a document tree.
bool endsTagName(QChar c)
{
    return c == QLatin1Char('>') || c == QLatin1Char('/') || c.isSpace();
}

// The start tag <name ...> (a whole tag name, any case) at or after from: the position just
// behind its ">", or -1.
qsizetype afterStartTag(const QString& page, QLatin1String name, qsizetype from)
{
    const QString open = QLatin1Char('<') + name;
    for (qsizetype at = page.indexOf(open, from, Qt::CaseInsensitive); at >= 0;
         at = page.indexOf(open, at + 1, Qt::CaseInsensitive)) {
        const qsizetype next = at + open.size();
        // A name cut off by the end of the page passes this test, but then has no ">" and gives
        // -1.
        if (next < page.size() && !endsTagName(page.at(next)))
            continue;  // <header>, <html5...>
        const qsizetype close = page.indexOf(QLatin1Char('>'), next);
        return close < 0 ? -1 : close + 1;
    }
    return -1;
}

} // namespace

qsizetype previewInsertPosition(const QString& page)
{
    qsizetype afterDoctype = -1;
    const qsizetype doctype = page.indexOf(QLatin1String("<!DOCTYPE"), 0, Qt::CaseInsensitive);
    if (doctype >= 0) {
        const qsizetype close = page.indexOf(QLatin1Char('>'), doctype);
        // An unclosed doctype swallows the rest of the page, so the script is put at the end.
        afterDoctype = close < 0 ? page.size() : close + 1;
    }
    // Searching starts behind the doctype, because anything placed before it would switch the
    // browser to quirks mode. "<HTML><HEAD>" at the start of a page gives position 12.
    const qsizetype afterHead = afterStartTag(page, QLatin1String("head"), qMax<qsizetype>(afterDoctype, 0));
    if (afterHead >= 0)
        return afterHead;
    const qsizetype from = qMax<qsizetype>(afterDoctype, 0);
    const qsizetype afterHtml = afterStartTag(page, QLatin1String("html"), from);
    if (afterHtml >= 0)
        return afterHtml;
    // Neither tag was found: "<!DOCTYPE html><p>" gives 15, right behind the doctype, and a bare
    // fragment gives 0.
    return from;
}

// eventsPath lands unescaped in a single-quoted script string, so it must hold no quote or
// backslash. The script has no line break, which keeps the page's line numbering. The stored
// position is removed when read, so it is applied to one load, and the stream is closed before the
// page reloads.
QString reloadScript(const QString& eventsPath)
{
    // The scroll position survives the reload in the tab's session storage.
    return QStringLiteral("<script>(function(){var k='tagloom-preview-scroll';"
                          "var y=sessionStorage.getItem(k);"
                          "if(y!==null){sessionStorage.removeItem(k);"
                          "addEventListener('load',function(){scrollTo(0,+y);});}"
                          "var s=new EventSource('")
        + eventsPath
        + QStringLiteral("');s.addEventListener('reload',function(){"
                         "sessionStorage.setItem(k,String(scrollY));s.close();location.reload();});"
                         "})();</script>");
}

QByteArray contentTypeFor(const QString& fileName, const QByteArray& charset)
{
    struct Type {
        const char* suffix;
        const char* type;
        // Marks the types that get a charset added when the caller names one.
        bool text;
    };
    static const Type types[] = {
        {"htm", "text/html", true},         {"html", "text/html", true},     {"xhtml", "application/xhtml+xml", false},
        {"css", "text/css", false},         {"js", "text/javascript", false}, {"mjs", "text/javascript", false},
        {"json", "application/json", false}, {"txt", "text/plain", true},     {"xml", "application/xml", false},
        {"gif", "image/gif", false},        {"jpg", "image/jpeg", false},    {"jpeg", "image/jpeg", false},
        {"png", "image/png", false},        {"svg", "image/svg+xml", false}, {"webp", "image/webp", false},
        {"ico", "image/x-icon", false},     {"bmp", "image/bmp", false},     {"avif", "image/avif", false},
        {"woff", "font/woff", false},       {"woff2", "font/woff2", false},  {"ttf", "font/ttf", false},
        {"otf", "font/otf", false},         {"mp3", "audio/mpeg", false},    {"ogg", "audio/ogg", false},
        {"wav", "audio/wav", false},        {"mp4", "video/mp4", false},     {"webm", "video/webm", false},
        {"pdf", "application/pdf", false},
    };
    // The part behind the last dot, in lower case: "Photo.JPG" is looked up as "jpg".
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const Type& t : types) {
        if (suffix == QLatin1String(t.suffix)) {
            QByteArray type(t.type);
            if (t.text && !charset.isEmpty())
                type += "; charset=" + charset;
            return type;
        }
    }
    return "application/octet-stream";
}

QString resolveFolderFile(const QString& folder, const QByteArray& encodedRelativePath)
{
    if (folder.isEmpty() || encodedRelativePath.isEmpty())
        return {};
    QStringList names;
    // Split before decoding, so an encoded slash as in "a%2Fb" ends up inside a name and is
    // refused instead of acting as a separator.
    for (const QByteArray& segment : encodedRelativePath.split('/')) {
        const QByteArray name = QByteArray::fromPercentEncoding(segment);
        // Empty (an absolute path, "//"), ".", ".." and hidden names never name a file here.
        if (name.isEmpty() || name.startsWith('.') || name.contains('/') || name.contains('\0'))
            return {};
        names << QFile::decodeName(name);
    }
    const QString root = QFileInfo(folder).canonicalFilePath();
    // The folder no longer exists or can't be resolved.
    if (root.isEmpty())
        return {};
    const QFileInfo file(root + QLatin1Char('/') + names.join(QLatin1Char('/')));
    const QString real = file.canonicalFilePath();  // every link resolved; "" when missing
    // The closing slash matters in the comparison: without it "/docs/site2/a.htm" would count as
    // inside "/docs/site". A root of "/" already has one.
    const QString inside = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    if (real.isEmpty() || !real.startsWith(inside))
        return {};
    const QFileInfo target(real);
    // Directories are refused too. The path returned is the resolved one, so a link is served with
    // the type of its target's name.
    return target.isFile() && target.isReadable() ? real : QString();
}

bool isLoopbackHost(const QByteArray& host, quint16 port)
{
    // An exact comparison; port 0, used before the server listens, matches no host.
    return port != 0 && host == "127.0.0.1:" + QByteArray::number(port);
}

bool sameToken(const QByteArray& a, const QByteArray& b)
{
    // Two empty values don't match, so an entry value that was never set can't be met by an empty
    // one.
    if (a.size() != b.size() || a.isEmpty())
        return false;
    // Differences are gathered over the full length instead of stopping at the first, so the time
    // doesn't show how many leading bytes agree. One differing bit anywhere leaves diff non-zero.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

QByteArray PreviewResponse::header(const QByteArray& name) const
{
    // Names match in any case and the first one found wins; an absent header and an empty one both
    // give "".
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

namespace {

// A run of decimal digits as a non-negative number; -1 when empty, not digits or too big.
qint64 decimal(QByteArrayView digits)
{
    // Eighteen digits stay below 10^18 and fit a qint64, so the multiplication below can't
    // overflow.
    if (digits.isEmpty() || digits.size() > 18)
        return -1;
    qint64 n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

} // namespace

ByteRange byteRangeOf(const QByteArray& rangeHeader, qint64 size)
{
    const QByteArray spec = rangeHeader.trimmed();
    // The answer for a header that is absent, malformed or asks for several ranges: the file is
    // sent complete.
    ByteRange whole;
    whole.length = size;
    if (!spec.startsWith("bytes="))
        return whole;
    const QByteArrayView set = QByteArrayView(spec).sliced(6).trimmed();
    const qsizetype dash = set.indexOf('-');
    if (dash < 0 || set.contains(','))
        return whole;
    const QByteArrayView first = set.first(dash).trimmed();
    const QByteArrayView last = set.sliced(dash + 1).trimmed();
    ByteRange r;
    r.kind = ByteRange::Kind::Partial;
    if (first.isEmpty()) {  // "-n": the last n bytes
        const qint64 n = decimal(last);
        if (n < 0)
            return whole;
        // No last byte can be delivered from an empty file, nor when zero bytes are asked for.
        if (n == 0 || size == 0)
            return {ByteRange::Kind::Unsatisfiable, 0, 0};
        // For 1000 bytes, "-200" gives start 800 and length 200; "-5000" is cut to start 0 and
        // length 1000.
        r.length = qMin(n, size);
        r.start = size - r.length;
        return r;
    }
    const qint64 start = decimal(first);
    const qint64 end = last.isEmpty() ? size - 1 : decimal(last);
    // An open end is left out of the check on purpose: for an empty file "0-" has end -1 and must
    // reach the next test, which reports it as unsatisfiable.
    if (start < 0 || (!last.isEmpty() && (end < 0 || end < start)))
        return whole;
    if (start >= size)
        return {ByteRange::Kind::Unsatisfiable, 0, 0};
    r.start = start;
    // Both ends are inclusive and the end is cut to the file: of 1000 bytes, "100-199" gives 100
    // bytes and "900-5000" gives 999 - 900 + 1 = 100.
    r.length = qMin(end, size - 1) - start + 1;
    return r;
}

bool carriesCookie(const QByteArray& cookieHeader, const QByteArray& name, const QByteArray& value)
{
    bool found = false;
    for (const QByteArray& pair : cookieHeader.split(';')) {
        // The first "=" divides name and value, so a value may contain more of them; a pair
        // without a name is passed over.
        const qsizetype eq = pair.indexOf('=');
        // The search goes on past a pair with the right name and a wrong value, so one matching
        // pair among duplicates is enough.
        if (eq > 0 && pair.left(eq).trimmed() == name && sameToken(pair.mid(eq + 1).trimmed(), value))
            found = true;
    }
    return found;
}

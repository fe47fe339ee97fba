// SPDX-License-Identifier: GPL-3.0-or-later
#include "livepreview.h"

#include "browserstarter.h"
#include "interfaces/externalservices.h"

#include "app/blanks.h"
#include "app/settingsstore.h"
#include "documents/charsets.h"
#include "documents/documentcodec.h"
#include "documents/documenttable.h"
#include "interfaces/documentwindow.h"
#include "interfaces/editbuffer.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUrl>

namespace {

// Serves each previewed document as a page over loopback HTTP and keeps the browser's view
// current. preview() makes the server listen once, publishes the text into the document's Entry,
// then either sends a reload to connected pages or starts the browser with a single-use launch
// address. answer() routes the requests: a launch address hands out the cookie and redirects,
// while the page, its neighbouring files and the event stream need both the entry's token and its
// cookie. Edits restart a timer whose end publishes again, and closing a document drops its entry.
const QString BlankPage = QStringLiteral("<HTML><HEAD><TITLE>TEST</TITLE></HEAD><BODY></BODY> </HTML>");
const QByteArray PagePrefix = "/preview/";
const QByteArray EventsPrefix = "/events/";
const QByteArray LaunchPrefix = "/launch/";
// The start addresses a window keeps: enough for every browser start of a session.
constexpr std::size_t KeptLaunches = 16;

QByteArray newToken()
{
    // Four 32-bit words from the system's generator make 16 bytes, written as 32 hex digits, so a
    // token fits a path, a cookie or a script string without escaping.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
}

PreviewResponse refused(int status, const QByteArray& text = {})
{
    PreviewResponse r;
    r.status = status;
    r.contentType = "text/plain; charset=utf-8";
    // Without a text of its own, a refusal other than 405 reads the same, so an unknown token and
    // a missing file look alike.
    r.body = !text.isEmpty() ? text : status == 405 ? QByteArray("Only GET and HEAD are answered.\n") : QByteArray("Not here.\n");
    return r;
}

// The text a browser shows as the page's caption: the first TITLE's text with its blanks
// run together and the common entities read.
QString captionTitle(const QString& page)
{
    const qsizetype open = page.indexOf(QLatin1String("<title"), 0, Qt::CaseInsensitive);
    const qsizetype start = open < 0 ? -1 : page.indexOf(QLatin1Char('>'), open);
    const qsizetype end = start < 0 ? -1 : page.indexOf(QLatin1String("</title"), start, Qt::CaseInsensitive);
    // An unfinished or missing title gives "", and preview() then looks for the window by the
    // page's address.
    if (end < 0)
        return {};
    QString title = page.mid(start + 1, end - start - 1).simplified();
    // "&amp;" has to come last: "&amp;lt;" must end as "&lt;", and replacing the ampersand first
    // would turn it into "<".
    title.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&#39;"), QLatin1String("'"))
        .replace(QLatin1String("&nbsp;"), QLatin1String(" "))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    return title;
}

} // namespace

const QString LivePreview::LinkUsedText = QStringLiteral("This preview link was already used");
const QString LivePreview::ReloadedText = QStringLiteral("Preview reloaded in the browser");

LivePreview::LivePreview(DocumentTable& table, const ExternalServices& services, BrowserStarter& starter,
                         SettingsStore& settings)
    : m_table(table), m_services(services), m_starter(starter), m_settings(settings)
{
    m_liveReload = settings.read("Defaults", LiveReloadKey, "0").trimmed() == QLatin1String("1");
    m_typingPause.setSingleShot(true);
    m_typingPause.setInterval(TypingPauseMs);
    connect(&m_typingPause, &QTimer::timeout, this, &LivePreview::reloadAfterTyping);
    connect(&table, &DocumentTable::closed, this, &LivePreview::documentClosed);
}

void LivePreview::setLiveReload(bool on)
{
    m_liveReload = on;
    m_settings.write("Defaults", LiveReloadKey, on ? QStringLiteral("1") : QStringLiteral("0"));
}

LivePreview::Entry* LivePreview::entryOf(const DocumentWindow* window)
{
    const Document* document = m_table.of(window);
    // A window the table doesn't know must not match the entry with a null document, which stands
    // for F4 with no document open. The pointer returned points into m_entries and is good until
    // that vector changes.
    if (window && !document)
        return nullptr;
    for (Entry& e : m_entries)
        if (e.document == document)
            return &e;
    return nullptr;
}

const LivePreview::Entry* LivePreview::entryOfToken(const QByteArray& token) const
{
    // The loop runs on after a match, so the time taken doesn't depend on where the entry stands.
    const Entry* found = nullptr;
    for (const Entry& e : m_entries)  // every entry compared, in constant time each
        if (sameToken(e.token, token))
            found = &e;
    return found;
}

QString LivePreview::pageUrl(const DocumentWindow* window) const
{
    const Document* document = m_table.of(window);
    // The same rule as in entryOf: a null document matches just for a null window. The page name
    // is percent-encoded, so "a b.htm" ends the URL as "a%20b.htm".
    for (const Entry& e : m_entries)
        if ((document || !window) && e.document == document && m_port != 0)
            return QStringLiteral("http://127.0.0.1:%1").arg(m_port) + QString::fromLatin1(PagePrefix + e.token)
                + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(e.pageName));
    return {};
}

bool LivePreview::publish(Entry& entry, const QString& text)
{
    const Document* document = entry.document;
    const QString fileName = document ? document->fileName() : QString();
    if (!fileName.isEmpty()) {
        const QFileInfo info(fileName);
        entry.folder = info.absolutePath();
        entry.pageName = info.fileName();
    } else {
        // With an empty folder resolveFolderFile refuses every path, so an untitled page has no
        // files beside it.
        entry.folder.clear();
        entry.pageName = QStringLiteral("untitled.htm");
    }
    QString page = trimBlanks(text).isEmpty() ? BlankPage : text;
    entry.title = captionTitle(page);
    // The script goes into the served copy; the document's own text stays as it is.
    page.insert(previewInsertPosition(page),
                reloadScript(QString::fromLatin1(EventsPrefix + entry.token)));
    // The served page's bytes and the charset its Content-Type names are made here.
    const FileFormat format = document ? document->decision().format : FileFormat{};
    const EncodedText encoded = encodeDocument(page, format);
    entry.page = encoded.bytes;
    // The fixed name yields text/html whatever suffix the document has. The charset comes from the
    // format the encoder returned, so the header describes the bytes made.
    entry.contentType = contentTypeFor(QStringLiteral("page.htm"), Charsets::charsetName(encoded.format));
    return true;
}

int LivePreview::listeners(const Entry& entry) const
{
    PreviewServer* server = m_services.previewServer;
    // No server counts as no connected page.
    return server ? server->listeners(entry.token) : 0;
}

bool LivePreview::preview(DocumentWindow* window, const QString& text, QString* error)
{
    PreviewServer* server = m_services.previewServer;
    QString why = QStringLiteral("no server for the preview");
    // Port 0 means not listening yet, so a failed attempt is repeated at the next F4. The handler
    // captures this object and must not be called once it is gone.
    if (server && m_port == 0)
        m_port = server->listen([this](const PreviewRequest& r) { return answer(r); }, &why);
    if (!server || m_port == 0) {
        if (error)
            *error = why;
        return false;
    }
    Entry* entry = entryOf(window);
    if (!entry) {
        Entry fresh;
        fresh.document = m_table.of(window);
        fresh.token = newToken();
        // Cookies ignore ports: a name of its own keeps another editor's window (on another
        // port of 127.0.0.1) from replacing this window's cookie.
        fresh.cookieName = "tagloom-" + newToken().left(12);
        fresh.cookie = newToken();
        m_entries.push_back(std::move(fresh));
        // Taken after push_back, which may move the entries and would leave an earlier pointer
        // dangling.
        entry = &m_entries.back();
    }
    publish(*entry, text);
    if (listeners(*entry) > 0) {
        // A page has connected, so the grace period is over: if its tab is closed, the next F4 may
        // start the browser at once.
        entry->started.invalidate();
        server->sendReload(entry->token);
        // The reload happens behind the editor: the browser's window comes to the front where
        // the desktop allows it, else the status strip says what happened.
        WindowDriver* windows = m_services.windows;
        const QString caption = entry->title.isEmpty() ? pageUrl(window).mid(7) : entry->title;
        if (!windows || !windows->raisePageWindow(caption))
            emit notice(ReloadedText);
        return true;
    }
    // The page the browser was just started for is still on its way.
    if (entry->started.isValid() && entry->started.elapsed() < StartGraceMs)
        return true;
    startBrowser(*entry);
    return true;
}

void LivePreview::startBrowser(Entry& entry)
{
    // A new start address for each start; the page's own address never shows in a command line.
    entry.launches.push_back({newToken(), false});
    // The 17th start drops the oldest address, which is then answered with 404 like an unknown
    // one.
    if (entry.launches.size() > KeptLaunches)
        entry.launches.erase(entry.launches.begin());
    const QString url = QStringLiteral("http://127.0.0.1:%1").arg(m_port)
        + QString::fromLatin1(LaunchPrefix + entry.launches.back().code);
    // The clock runs just for a successful start, so after a failed one the next F4 tries again
    // without waiting.
    if (m_starter.start({url}, url))
        entry.started.start();
    else
        entry.started.invalidate();
}

PreviewResponse LivePreview::launch(const QByteArray& code)
{
    Entry* found = nullptr;
    Entry::Launch* launch = nullptr;
    // Compares the code with the launches of all entries, as the address itself doesn't tell which
    // document it belongs to.
    for (Entry& e : m_entries)
        for (Entry::Launch& l : e.launches)
            if (sameToken(l.code, code)) {
                found = &e;
                launch = &l;
            }
    if (!launch)
        return refused(404);
    if (launch->used) {
        emit notice(LinkUsedText + QStringLiteral(": a second visit to the browser's start address was refused."));
        return refused(403, LinkUsedText.toUtf8() + '\n');
    }
    // Marked before the answer is built, so a repeated request finds it used even if the browser
    // never follows the redirect.
    launch->used = true;
    PreviewResponse r;
    // 303 makes the browser fetch the page with a GET of its own.
    r.status = 303;
    r.contentType = "text/plain; charset=utf-8";
    r.body = "See the page.\n";
    const QByteArray page = PagePrefix + found->token + '/' + QUrl::toPercentEncoding(found->pageName);
    // A path without a host keeps the browser on the address it came by. The cookie needs Path=/
    // because the page and its events lie under different prefixes.
    r.headers = {{"Location", page},
                 {"Set-Cookie", found->cookieName + '=' + found->cookie + "; Path=/; HttpOnly; SameSite=Strict"}};
    return r;
}

PreviewResponse LivePreview::serveFile(const QString& file, const PreviewRequest& request) const
{
    // Shared ownership keeps the file open for as long as the response is held, beyond the end of
    // this method.
    auto f = std::make_shared<QFile>(file);
    if (!f->open(QIODevice::ReadOnly))
        return refused(404);
    // Only opened here: the server sends the bytes in pieces as the browser takes them.
    const qint64 size = f->size();
    const ByteRange range = byteRangeOf(request.range, size);
    PreviewResponse r;
    r.contentType = contentTypeFor(file);
    r.headers = {{"Accept-Ranges", "bytes"}};
    switch (range.kind) {
    case ByteRange::Kind::Unsatisfiable: {
        PreviewResponse none = refused(416, "The range is outside the file.\n");
        // A 416 answer states the full size, from which the browser can ask for a range that
        // exists.
        none.headers = {{"Content-Range", "bytes */" + QByteArray::number(size)}};
        return none;
    }
    case ByteRange::Kind::Partial:
        r.status = 206;
        // The header's last position is inclusive, hence the minus one: start 100 and length 50
        // give "bytes 100-149/" and the size.
        r.headers.append({"Content-Range", "bytes " + QByteArray::number(range.start) + '-'
                                               + QByteArray::number(range.start + range.length - 1) + '/'
                                               + QByteArray::number(size)});
        break;
    case ByteRange::Kind::Whole: r.status = 200; break;
    }
    r.file = f;
    r.offset = range.start;
    r.length = range.length;
    return r;
}

PreviewResponse LivePreview::answer(const PreviewRequest& request)
{
    if (request.method != "GET" && request.method != "HEAD")
        return refused(405);
    // The Host must be the numeric address with this port; a request made under another name,
    // localhost included, is refused before its path is read.
    if (!isLoopbackHost(request.host, m_port))
        return refused(403);
    const QByteArray& path = request.path;
    // Handled ahead of the token and cookie checks, since a browser arriving here has no cookie
    // yet.
    if (path.startsWith(LaunchPrefix)) {
        // Only a GET uses a start address up.
        if (request.method != "GET")
            return refused(405, "Only GET is answered here.\n");
        return launch(path.mid(LaunchPrefix.size()));
    }
    const bool events = path.startsWith(EventsPrefix);
    if (!events && !path.startsWith(PagePrefix))
        return refused(404);
    // An events path is the token to its end, while in "/preview/T/a.htm" the token stops at the
    // next slash. "/preview/T" without that slash is not found.
    const qsizetype slash = events ? path.size() : path.indexOf('/', PagePrefix.size());
    if (slash < 0)
        return refused(404);
    const qsizetype from = events ? EventsPrefix.size() : PagePrefix.size();
    const Entry* entry = entryOfToken(path.mid(from, slash - from));
    if (!entry)
        return refused(404);
    if (!carriesCookie(request.cookie, entry->cookieName, entry->cookie))
        return refused(403, "This page is shown only in the browser the editor started: press F4 in the editor.\n");
    PreviewResponse r;
    if (events) {
        r.status = 200;
        r.contentType = "text/event-stream";
        // The token names the stream, and sendReload() and closeStreams() address it by the same
        // token.
        r.events = entry->token;
        return r;
    }
    const QByteArray rest = path.mid(slash + 1);
    // The document's own name is answered from the published bytes, so unsaved text shows; other
    // names are read from the folder on disk.
    if (QFile::decodeName(QByteArray::fromPercentEncoding(rest)) == entry->pageName) {
        r.status = 200;
        r.contentType = entry->contentType;
        r.body = entry->page;
        return r;
    }
    const QString file = resolveFolderFile(entry->folder, rest);
    if (file.isEmpty())
        return refused(404);
    return serveFile(file, request);
}

void LivePreview::textEdited(const DocumentWindow& window)
{
    // Typing reloads what F4 has already published; it doesn't create an entry.
    if (!m_liveReload || !entryOf(&window))
        return;
    m_edited = m_table.of(&window);
    // Starting a running timer begins the pause anew: edits at 0, 300 and 600 ms lead to one
    // reload at 1100 ms.
    m_typingPause.start();
}

void LivePreview::reloadAfterTyping()
{
    Entry* entry = m_edited ? entryOf(&m_edited->window()) : nullptr;
    PreviewServer* server = m_services.previewServer;
    // With no page connected nothing is published, and a pause in typing doesn't start a browser.
    if (!entry || !server || listeners(*entry) == 0)
        return;
    publish(*entry, m_edited->text().text());
    server->sendReload(entry->token);
}

void LivePreview::documentClosed(const Document& document)
{
    PreviewServer* server = m_services.previewServer;
    // The typing timer may still be running, and reloadAfterTyping() would otherwise follow a
    // pointer to a closed document.
    if (m_edited == &document)
        m_edited = nullptr;
    std::erase_if(m_entries, [&](const Entry& e) {
        if (e.document != &document)
            return false;
        // The streams are closed while the entry still exists, as its token is what identifies
        // them. The entry with a null document can't match here and stays.
        if (server)
            server->closeStreams(e.token);
        return true;
    });
}

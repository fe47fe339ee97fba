#include "livepreview.h"

#include "browserpreview.h"
#include "interfaces/externalservices.h"

#include "app/blanks.h"
#include "app/session.h"
#include "app/subsystems.h"
#include "app/settingsstore.h"
#include "documents/charsets.h"
#include "documents/documentcodec.h"
#include "documents/documentsstate.h"
#include "interfaces/documentwindow.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "interfaces/shell.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUrl>

namespace {

const QString BlankPage = QStringLiteral("<HTML><HEAD><TITLE>TEST</TITLE></HEAD><BODY></BODY> </HTML>");
const QByteArray PagePrefix = "/preview/";
const QByteArray EventsPrefix = "/events/";

QByteArray newToken()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
}

PreviewResponse refused(int status)
{
    PreviewResponse r;
    r.status = status;
    r.contentType = "text/plain; charset=utf-8";
    r.body = status == 405 ? "Only GET and HEAD are answered.\n" : "Not here.\n";
    return r;
}

} // namespace

LivePreview::LivePreview(Session& session) : m_session(session)
{
    m_liveReload = session.settings().read("Defaults", LiveReloadKey, "0").trimmed() == QLatin1String("1");
    m_typingPause.setSingleShot(true);
    m_typingPause.setInterval(TypingPauseMs);
    connect(&m_typingPause, &QTimer::timeout, this, &LivePreview::reloadAfterTyping);
    connect(&session, &Session::documentTableChanged, this, &LivePreview::dropClosedWindows);
}

void LivePreview::setLiveReload(bool on)
{
    m_liveReload = on;
    m_session.settings().write("Defaults", LiveReloadKey, on ? QStringLiteral("1") : QStringLiteral("0"));
}

LivePreview::Entry* LivePreview::entryOf(const DocumentWindow* window)
{
    for (Entry& e : m_entries)
        if (e.window == window)
            return &e;
    return nullptr;
}

const LivePreview::Entry* LivePreview::entryOfToken(const QByteArray& token) const
{
    const Entry* found = nullptr;
    for (const Entry& e : m_entries)  // every entry compared, in constant time each
        if (sameToken(e.token, token))
            found = &e;
    return found;
}

QString LivePreview::pageUrl(const DocumentWindow* window) const
{
    for (const Entry& e : m_entries)
        if (e.window == window && m_port != 0)
            return QStringLiteral("http://127.0.0.1:%1").arg(m_port) + QString::fromLatin1(PagePrefix + e.token)
                + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(e.pageName));
    return {};
}

bool LivePreview::publish(Entry& entry, const QString& text)
{
    const int index = entry.window ? m_session.indexOf(entry.window) : -1;
    DocumentWindow* window = index >= 0 ? m_session.openDocument(index) : nullptr;
    const QString fileName = window ? window->dialogcontrol().FileName : QString();
    if (!fileName.isEmpty()) {
        const QFileInfo info(fileName);
        entry.folder = info.absolutePath();
        entry.pageName = info.fileName();
    } else {
        entry.folder.clear();
        entry.pageName = QStringLiteral("untitled.htm");
    }
    QString page = trimBlanks(text).isEmpty() ? BlankPage : text;
    page.insert(previewInsertPosition(page),
                reloadScript(QString::fromLatin1(EventsPrefix + entry.token)));
    const FileFormat format = index >= 0 ? m_session.subsystems().documents().formatOf(index) : FileFormat{};
    const EncodedText encoded = encodeDocument(page, format);
    entry.page = encoded.bytes;
    entry.contentType = contentTypeFor(QStringLiteral("page.htm"), Charsets::charsetName(encoded.format));
    return true;
}

int LivePreview::listeners(const Entry& entry) const
{
    PreviewServer* server = m_session.subsystems().external().previewServer;
    return server ? server->listeners(entry.token) : 0;
}

void LivePreview::preview(DocumentWindow* window, const QString& text)
{
    Session& s = m_session;
    PreviewServer* server = s.subsystems().external().previewServer;
    QString error = QStringLiteral("no server for the preview");
    if (server && m_port == 0)
        m_port = server->listen([this](const PreviewRequest& r) { return answer(r); }, &error);
    if (!server || m_port == 0) {
        s.shell().msgBox(QStringLiteral("The preview could not be served: ") + error,
                         Msg::OkOnly + Msg::Exclamation, s.ApplicationTitle);
        return;
    }
    Entry* entry = entryOf(window);
    if (!entry) {
        m_entries.push_back({window, newToken(), {}, {}, {}, {}, {}});
        entry = &m_entries.back();
    }
    publish(*entry, text);
    if (listeners(*entry) > 0) {
        entry->started.invalidate();
        server->sendReload(entry->token);
        return;
    }
    // The page the browser was just started for is still on its way.
    if (entry->started.isValid() && entry->started.elapsed() < StartGraceMs)
        return;
    startBrowser(*entry);
}

void LivePreview::startBrowser(Entry& entry)
{
    const QString url = pageUrl(entry.window);
    if (startPreviewBrowser(m_session, {url}, url))
        entry.started.start();
    else
        entry.started.invalidate();
}

PreviewResponse LivePreview::answer(const PreviewRequest& request) const
{
    if (request.method != "GET" && request.method != "HEAD")
        return refused(405);
    if (!isLoopbackHost(request.host, m_port))
        return refused(403);
    const QByteArray& path = request.path;
    if (path.startsWith(EventsPrefix)) {
        const QByteArray token = path.mid(EventsPrefix.size());
        if (!entryOfToken(token))
            return refused(404);
        PreviewResponse r;
        r.status = 200;
        r.contentType = "text/event-stream";
        r.events = token;
        return r;
    }
    if (!path.startsWith(PagePrefix))
        return refused(404);
    const qsizetype slash = path.indexOf('/', PagePrefix.size());
    if (slash < 0)
        return refused(404);
    const Entry* entry = entryOfToken(path.mid(PagePrefix.size(), slash - PagePrefix.size()));
    if (!entry)
        return refused(404);
    const QByteArray rest = path.mid(slash + 1);
    PreviewResponse r;
    if (QFile::decodeName(QByteArray::fromPercentEncoding(rest)) == entry->pageName) {
        r.status = 200;
        r.contentType = entry->contentType;
        r.body = entry->page;
        return r;
    }
    const QString file = resolveFolderFile(entry->folder, rest);
    if (file.isEmpty())
        return refused(404);
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return refused(404);
    r.status = 200;
    r.contentType = contentTypeFor(file);
    r.body = f.readAll();
    return r;
}

void LivePreview::textEdited(const DocumentWindow& window)
{
    if (!m_liveReload || !entryOf(&window))
        return;
    m_edited = &window;
    m_typingPause.start();
}

void LivePreview::reloadAfterTyping()
{
    Entry* entry = m_edited ? entryOf(m_edited) : nullptr;
    PreviewServer* server = m_session.subsystems().external().previewServer;
    if (!entry || !server || m_session.indexOf(entry->window) < 0 || listeners(*entry) == 0)
        return;
    DocumentWindow* window = m_session.openDocument(m_session.indexOf(entry->window));
    if (!window)
        return;
    publish(*entry, window->textbox().text());
    server->sendReload(entry->token);
}

void LivePreview::dropClosedWindows()
{
    PreviewServer* server = m_session.subsystems().external().previewServer;
    std::erase_if(m_entries, [&](const Entry& e) {
        if (!e.window || m_session.indexOf(e.window) >= 0)
            return false;
        if (server)
            server->closeStreams(e.token);
        if (m_edited == e.window)
            m_edited = nullptr;
        return true;
    });
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "httppreviewserver.h"

#include "support/testsession.h"

#include "core/external/fakeexternal.h"

#include "documents/documentsstate.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "app/subsystems.h"

#include <QDir>
#include <QFile>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Drives the HTTP preview server over real loopback connections and checks what it serves and what
// it refuses. The fixture opens a document with the browser command, reads the launch address from
// the fake starter's recorded arguments and requests it once; the page path and cookie in that
// answer are what the later requests are built from. Requests and answers are put together and
// taken apart by hand, so a test can send exactly the path or Host header it wants. The page text
// comes from the edit buffer, while images are read from the site folder on disk.
void writeFile(const QString& path, const QByteArray& bytes)
{
    // Opening a file for writing does not create missing folders; for site/pics/a.gif this makes
    // both site and pics.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// One request over a real connection, as written; the whole answer once the server closed.
QByteArray exchange(quint16 port, const QByteArray& request)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    // The wait keeps this thread's event loop turning, so objects that live in the thread can
    // handle their events meanwhile.
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000))
        return "<no connection>";
    socket.write(request);
    QByteArray answer;
    (void)QTest::qWaitFor(
        [&] {
            answer += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        },
        5000);
    // Picks up bytes that arrived together with the close. The wait's result is ignored, so after
    // a timeout the caller gets whatever came so far.
    return answer + socket.readAll();
}

QByteArray get(quint16 port, const QByteArray& path, const QByteArray& method = "GET", QByteArray host = {},
               const QByteArray& cookie = {})
{
    // Null and empty differ here: a null host gets the server's own address, while an empty one
    // that is not null leaves the Host header out.
    if (host.isNull())
        host = "127.0.0.1:" + QByteArray::number(port);
    QByteArray request = method + ' ' + path + " HTTP/1.1\r\n";
    if (!host.isEmpty())
        request += "Host: " + host + "\r\n";
    if (!cookie.isEmpty())
        request += "Cookie: " + cookie + "\r\n";
    // The length must match the four bytes of "data" sent after the blank line.
    if (method == "POST")
        request += "Content-Length: 4\r\nContent-Type: text/plain\r\n";
    // exchange() waits for the server to disconnect, so the request asks for that; a connection
    // kept alive would hold up the wait.
    request += "Connection: close\r\n\r\n";
    if (method == "POST")
        request += "data";
    return exchange(port, request);
}

QByteArray statusLine(const QByteArray& answer) { return answer.left(answer.indexOf("\r\n")); }
QByteArray headerOf(const QByteArray& answer, const QByteArray& name)
{
    // The two extra bytes keep the line break after the last header, which the search for the end
    // of a value needs.
    const QByteArray head = answer.left(answer.indexOf("\r\n\r\n") + 2);
    // The leading line break ties the match to the start of a header line, so the name is not
    // found inside another header. The comparison is case-sensitive.
    const qsizetype at = head.indexOf("\r\n" + name + ": ");
    if (at < 0)
        return {};
    // Four bytes surround the name: the line break before it, and the colon and space after it.
    const qsizetype from = at + 4 + name.size();
    return head.mid(from, head.indexOf("\r\n", from) - from);
}
QByteArray bodyOf(const QByteArray& answer) { return answer.mid(answer.indexOf("\r\n\r\n") + 4); }

// The members' order matters: s is initialised from t.start(), so t has to be declared first. The
// constructor leaves one finished launch behind, and each test starts from there.
struct PreviewServerTest : ::testing::Test {
    TestSession t;
    Session& s = t.start();
    FakeStarter starter;
    HttpPreviewServer server;
    QString site;

    PreviewServerTest()
    {
        // The starter and server must be in place before mnuOpenBrowser runs, since the fixture
        // reads the launch address from this starter.
        ExternalServices& x = s.subsystems().external();
        x.starter = &starter;
        x.previewServer = &server;
        s.BrowserPath = "/usr/bin/chromium";
        site = t.dir.filePath("site");
        writeFile(site + "/pics/a.gif", "GIF89a-picture");
        writeFile(t.dir.filePath("secret.txt"), "SECRET");
        // A link inside the site whose target lies outside it, for the refusal test.
        QFile::link(t.dir.filePath("secret.txt"), site + "/out.txt");
        t.newDocument("Mine");
        // Only the name is set and no page.htm is written; it places the document in the site
        // folder, next to pics.
        t.window(s.ActiveDocument)->dialogcontrol().FileName = site + "/page.htm";
        t.text().setText("<HTML><HEAD><TITLE>Mine</TITLE></HEAD><BODY>first<IMG SRC=pics/a.gif></BODY></HTML>");
        t.run("mnuOpenBrowser");
        // The browser opens its start address: a redirect to the page, and the cookie.
        const QByteArray launch = get(port(), url().path(QUrl::FullyEncoded).toLatin1());
        page = headerOf(launch, "Location");
        cookie = headerOf(launch, "Set-Cookie");
        // Set-Cookie carries attributes after the first semicolon, but a Cookie request header
        // takes only the name and value.
        cookie.truncate(cookie.indexOf(';'));
    }
    QByteArray fetch(const QByteArray& path, const QByteArray& method = "GET", const QByteArray& host = {})
    {
        return get(port(), path, method, host, cookie);
    }
    QByteArray page;
    QByteArray cookie;
    // Reads the first recorded start, so the port stays that of the fixture's launch.
    QUrl url() const { return QUrl(starter.starts.at(0).arguments.value(0)); }
    quint16 port() const { return quint16(url().port()); }
    QByteArray path() const { return page; }
    // "/preview/T/page.htm" splits into "", "preview", "T" and "page.htm", which puts the token at
    // index 2.
    QByteArray token() const { return path().split('/').value(2); }
    QByteArray base() const { return "/preview/" + token() + "/"; }
};

TEST_F(PreviewServerTest, ServesThePageAndItsImagesOnTheLoopbackAddress)
{
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(url().host(), "127.0.0.1");
    const QByteArray page = fetch(path());
    EXPECT_EQ(statusLine(page), "HTTP/1.1 200 OK");
    EXPECT_TRUE(page.contains("\r\nContent-Type: text/html; charset=utf-8\r\n"));
    EXPECT_TRUE(page.contains("\r\nCache-Control: no-store\r\n"));
    EXPECT_TRUE(page.contains("\r\nReferrer-Policy: no-referrer\r\n"));
    EXPECT_TRUE(page.contains("\r\nX-Content-Type-Options: nosniff\r\n"));
    // The buffer has TITLE right after HEAD and no script, so this one was added while serving.
    EXPECT_TRUE(bodyOf(page).startsWith("<HTML><HEAD><script>"));
    EXPECT_TRUE(bodyOf(page).contains("<BODY>first<IMG"));

    const QByteArray image = fetch(base() + "pics/a.gif");
    EXPECT_EQ(statusLine(image), "HTTP/1.1 200 OK");
    EXPECT_TRUE(image.contains("\r\nContent-Type: image/gif\r\n"));
    EXPECT_EQ(bodyOf(image), "GIF89a-picture");

    const QByteArray head = fetch(base() + "pics/a.gif", "HEAD");
    EXPECT_EQ(statusLine(head), "HTTP/1.1 200 OK");
    // HEAD announces the length GET would send, the 14 bytes of "GIF89a-picture", but carries no
    // body.
    EXPECT_TRUE(head.contains("\r\nContent-Length: 14\r\n"));
    EXPECT_EQ(bodyOf(head), "");
}

TEST_F(PreviewServerTest, F4SendsTheReloadEventToTheConnectedPage)
{
    // The event stream stays open, so exchange(), which waits for the close, cannot be used for
    // it.
    QTcpSocket events;
    events.connectToHost(QStringLiteral("127.0.0.1"), port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.state() == QAbstractSocket::ConnectedState; }, 5000));
    events.write("GET /events/" + token() + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port())
                 + "\r\nCookie: " + cookie + "\r\n\r\n");
    QByteArray stream;
    // The predicate appends on each pass, so a header block that arrives in pieces is still
    // recognised.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (stream += events.readAll()).contains("\r\n\r\n"); }, 5000));
    EXPECT_EQ(statusLine(stream), "HTTP/1.1 200 OK");
    EXPECT_TRUE(stream.contains("Content-Type: text/event-stream"));
    EXPECT_EQ(server.listeners(token()), 1);

    t.text().setText("<HTML><HEAD></HEAD><BODY>second</BODY></HTML>");
    t.run("mnuOpenBrowser");
    EXPECT_TRUE(QTest::qWaitFor([&] { return (stream += events.readAll()).contains("event: reload\n"); }, 5000));
    EXPECT_EQ(starter.starts.size(), 1u);  // reloaded, not started again
    EXPECT_TRUE(bodyOf(fetch(path())).contains("<BODY>second</BODY>"));

    // The window closes: the stream ends and nothing more is served.
    t.shell.answerNextMessage(Msg::No);
    ASSERT_TRUE(t.window(s.ActiveDocument)->requestClose());
    EXPECT_TRUE(QTest::qWaitFor([&] { return events.state() == QAbstractSocket::UnconnectedState; }, 5000));
    EXPECT_EQ(statusLine(fetch(path())), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(statusLine(fetch(base() + "pics/a.gif")), "HTTP/1.1 404 Not Found");
}

TEST_F(PreviewServerTest, RefusedRequestsGiveNoByteOfAnotherFile)
{
    QByteArray wrong = token();
    // Flips one character and keeps the length, so the token is well formed but certainly
    // different: "0" becomes "1", anything else becomes "0".
    wrong[5] = wrong[5] == '0' ? '1' : '0';
    const QByteArray absolute = QFile::encodeName(t.dir.filePath("secret.txt"));
    struct Case {
        const char* label;
        QByteArray method;
        QByteArray path;
        QByteArray host;  // null: the right one
        const char* status;
    };
    // The 403 rows use paths that are served under the right host, so the Host header alone
    // decides them. The other rows keep the right host and vary the path, the token or the method.
    const Case cases[] = {
        {"wrong token", "GET", "/preview/" + wrong + "/pics/a.gif", {}, "404"},
        {"..", "GET", base() + "../secret.txt", {}, "404"},
        {"deep ..", "GET", base() + "pics/../../secret.txt", {}, "404"},
        {"%2e%2e", "GET", base() + "%2e%2e/secret.txt", {}, "404"},
        {"%2E%2E%2F", "GET", base() + "pics%2F%2E%2E%2F%2E%2E%2Fsecret.txt", {}, "404"},
        {"absolute", "GET", base() + "/" + absolute, {}, "404"},
        {"absolute encoded", "GET", base() + QUrl::toPercentEncoding(QString::fromLocal8Bit(absolute)), {}, "404"},
        {"absolute target", "GET", absolute, {}, "404"},
        {"link out of the folder", "GET", base() + "out.txt", {}, "404"},
        {"folder", "GET", base() + "pics", {}, "404"},
        {"folder slash", "GET", base() + "pics/", {}, "404"},
        {"the folder itself", "GET", base(), {}, "404"},
        {"POST", "POST", path(), {}, "405"},
        {"foreign host", "GET", path(), "evil.example:" + QByteArray::number(port()), "403"},
        {"foreign host image", "GET", base() + "pics/a.gif", "localhost:" + QByteArray::number(port()), "403"},
        {"no host", "GET", path(), "", "403"},
    };
    for (const Case& c : cases) {
        const QByteArray answer = fetch(c.path, c.method, c.host);
        EXPECT_TRUE(statusLine(answer).startsWith(QByteArray("HTTP/1.1 ") + c.status))
            << c.label << ": " << statusLine(answer).constData();
        // One marker for each thing that could leak: the file outside the site, the image, the
        // page text and the added script. The right status alone would not show that the body is
        // free of them.
        for (const char* other : {"SECRET", "GIF89a", "<BODY>", "<script>"})
            EXPECT_FALSE(answer.contains(other)) << c.label << " gave " << other;
    }
}

TEST_F(PreviewServerTest, WindowsPageKeepsItsCharset)
{
    FileFormat ansi;
    ansi.encoding = FileFormat::Encoding::Windows1252;
    // The fixture already opened the page in its first format, so the command has to run again
    // after this change.
    s.subsystems().documents().setFormat(s.ActiveDocument, ansi);
    t.text().setText(QString::fromUtf8("<HTML><HEAD></HEAD><BODY>caf\u00e9</BODY></HTML>"));
    t.run("mnuOpenBrowser");
    const QByteArray page = fetch(path());
    EXPECT_TRUE(page.contains("\r\nContent-Type: text/html; charset=windows-1252\r\n"));
    // In Windows-1252 é is the single byte E9, whereas UTF-8 would send C3 A9; the bytes have to
    // agree with the charset in the header.
    EXPECT_TRUE(bodyOf(page).contains("caf\xe9</BODY>"));
}

} // namespace

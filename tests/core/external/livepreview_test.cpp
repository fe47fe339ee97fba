// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeexternal.h"

#include "support/testsession.h"

#include "documents/documentsstate.h"
#include "external/browserform.h"
#include "external/browserpreview.h"
#include "external/livepreview.h"
#include "external/previewrules.h"
#include "interfaces/editbuffer.h"
#include "interfaces/messagebox.h"
#include "app/subsystems.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Checks the browser preview through fakes for the browser starter, the preview server and the
// desktop's windows, plus the rules for script placement, content types, hosts and byte ranges.
// The menu command starts the browser with a start address; launching that address answers 303
// with the page's path and a cookie, and later requests for the page, its files and its events
// need both. The fixture's path() performs that launch once per start, so the tests run the
// command first and then ask for path() or token(). An entry in the fake server's open table
// stands for a page that is connected, which turns the next command into a reload instead of a
// start.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(PreviewRules, InsertPositionAndScript)
{
    // The position is a character offset just past the HEAD start tag, whatever its case: 15 for
    // the doctype, 6 for HTML and 6 for HEAD give 27. With no HEAD it falls back to the end of the
    // doctype, 15, so the doctype stays first in the page. A header tag must not be taken for
    // HEAD, hence 0.
    EXPECT_EQ(previewInsertPosition("<!DOCTYPE html><HTML><HEAD><TITLE>"), 27);
    EXPECT_EQ(previewInsertPosition("<!DOCTYPE html>\r\n<p>x"), 15);
    EXPECT_EQ(previewInsertPosition("<header><p>"), 0);
    const QString script = reloadScript("/events/abc");
    EXPECT_TRUE(script.startsWith("<script>"));
    EXPECT_TRUE(script.contains("new EventSource('/events/abc')"));
    // The script is put into pages served as UTF-8, windows-1252 or Shift_JIS, so plain ASCII
    // keeps it readable whatever the page's encoding is.
    for (QChar c : script)
        EXPECT_LT(c.unicode(), 128);
}

TEST(PreviewRules, ContentTypesByName)
{
    // The extension is matched without regard to case. The charset is added to HTML only: the
    // style sheet below is given utf-8 and still comes out as plain text/css.
    EXPECT_EQ(contentTypeFor("a.HTM", "windows-1252"), "text/html; charset=windows-1252");
    EXPECT_EQ(contentTypeFor("pic.GIF"), "image/gif");
    EXPECT_EQ(contentTypeFor("s.css", "utf-8"), "text/css");
    EXPECT_EQ(contentTypeFor("logo.svg"), "image/svg+xml");
    EXPECT_EQ(contentTypeFor("noname"), "application/octet-stream");
}

TEST(PreviewRules, HostMustBeTheLoopbackAddressAndPort)
{
    EXPECT_TRUE(isLoopbackHost("127.0.0.1:8123", 8123));
    // The host is compared as a whole, port included. Even localhost, which usually names the same
    // machine, and the right address with one trailing blank are refused.
    for (const char* host : {"127.0.0.1:8124", "localhost:8123", "evil.example:8123", "127.0.0.1", "", "127.0.0.1:8123 "})
        EXPECT_FALSE(isLoopbackHost(host, 8123)) << host;
}

struct LivePreviewTest : ::testing::Test {
    TestSession t;
    // Initialised from t, so t has to stay declared above it.
    Session& s = t.start();
    FakeStarter starter;
    FakePreviewServer server;
    QString site;

    LivePreviewTest()
    {
        ExternalServices& x = s.subsystems().external();
        // The services hold plain pointers to the fixture's own fakes, so the commands run below
        // reach starter and server directly and the tests can read what was recorded there.
        x.starter = &starter;
        x.previewServer = &server;
        s.BrowserPath = "/usr/bin/chromium";
        site = t.dir.filePath("my site");
        writeFile(site + "/img/a.gif", "GIF89a-picture");
        writeFile(site + "/index.htm", "<P>the saved page");
        writeFile(site + "/.hidden", "hidden");
        // This lies beside the site folder, not in it. It is the file that the refusal test tries
        // to reach by parent steps, by absolute path and by link.
        writeFile(t.dir.filePath("secret.txt"), "SECRET");
        // One link leaves the site folder and the next stays inside it. The first must be refused
        // and the second served, so a check of the requested name alone would not do: where the
        // link ends counts.
        QFile::link(t.dir.filePath("secret.txt"), site + "/out.txt");
        QFile::link(site + "/img/a.gif", site + "/in.gif");
        t.newDocument("Mine");
        // The file name ties the window to the site folder, from which the relative addresses are
        // served. The text set next differs from the saved index.htm, so a test can tell the live
        // text from the file.
        t.window(s.ActiveDocument)->dialogcontrol().FileName = site + "/index.htm";
        t.text().setText("<!DOCTYPE html><HTML><HEAD><TITLE>Mine</TITLE></HEAD><BODY><IMG SRC=img/a.gif></BODY></HTML>");
    }
    // The page's path, once the browser opened the start address of the last start.
    QByteArray path()
    {
        // A start address works only once, so it is launched only when a start has been recorded
        // since the last call. Later calls just return the page already known, which is why tests
        // may call path() and token() freely.
        if (launched != starter.starts.size()) {
            launched = starter.starts.size();
            EXPECT_EQ(server.launch(starter.starts.back().arguments.value(0)).status, 303);
        }
        return server.page;
    }
    // A page path such as /preview/TOKEN/index.htm splits at the slashes into an empty part,
    // preview, TOKEN and the file name, so the token is part 2.
    QByteArray token() { return path().split('/').value(2); }
    // The number of starts whose address path() has dealt with; it catches up with the starter's
    // list on each launch.
    std::size_t launched = 0;
};

TEST_F(LivePreviewTest, FirstPressStartsTheBrowserOnceThenReloadsThePage)
{
    t.run("mnuOpenBrowser");
    // Asserted, not just expected, because the next line indexes the list.
    ASSERT_EQ(starter.starts.size(), 1u);
    const QString url = starter.starts[0].arguments.value(0);
    EXPECT_TRUE(url.startsWith("http://127.0.0.1:8123/launch/")) << url.toStdString();
    EXPECT_EQ(url.size(), QString("http://127.0.0.1:8123/launch/").size() + 32);  // 128 bits
    EXPECT_TRUE(path().endsWith("/index.htm"));
    EXPECT_EQ(token().size(), 32);

    t.run("mnuOpenBrowser");  // the page has not connected yet: no second browser
    EXPECT_EQ(starter.starts.size(), 1u);
    EXPECT_TRUE(server.reloads.empty());

    // One open connection for this token makes the page count as connected, so the next press
    // reloads it.
    server.open[token()] = 1;
    t.text().setText("<HTML><HEAD></HEAD><BODY>new text</BODY></HTML>");
    t.run("mnuOpenBrowser");
    EXPECT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(server.reloads, QList<QByteArray>{token()});
    // The path is unchanged while the body is new: the page is built from the window's current
    // text when it is requested, so a reload needs no new address.
    EXPECT_TRUE(server.get(path()).body.contains("new text"));
    EXPECT_TRUE(t.shell.messages.empty());
}

TEST_F(LivePreviewTest, ServesThePageAndTheFolderBelowTheToken)
{
    t.run("mnuOpenBrowser");
    // Relative addresses in the page resolve against this folder, so img/a.gif is requested below
    // the same token.
    const QByteArray base = "/preview/" + token() + "/";
    const PreviewResponse page = server.get(path());
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.contentType, "text/html; charset=utf-8");
    // The live text, not the saved file; the script right after the HEAD start tag.
    EXPECT_TRUE(page.body.startsWith("<!DOCTYPE html><HTML><HEAD><script>")) << page.body.constData();
    EXPECT_TRUE(page.body.contains("</script><TITLE>Mine</TITLE>"));
    const PreviewResponse image = server.get(base + "img/a.gif");
    EXPECT_EQ(image.status, 200);
    EXPECT_EQ(image.contentType, "image/gif");
    EXPECT_EQ(image.body, "GIF89a-picture");
    EXPECT_EQ(server.get(base + "in.gif").body, "GIF89a-picture");  // a link that stays inside
    const PreviewResponse events = server.get("/events/" + token());
    EXPECT_EQ(events.status, 200);
    // The answer names the token as its event channel, the same key that the server's open,
    // reloads and closed records use.
    EXPECT_EQ(events.events, token());
    EXPECT_EQ(server.get(path(), "HEAD").status, 200);
}

TEST_F(LivePreviewTest, RefusesEverythingElseWithoutAByteOfAnotherFile)
{
    t.run("mnuOpenBrowser");
    const QByteArray base = "/preview/" + token() + "/";
    // A wrong token of the right length that differs in one character. The choice between a and b
    // makes sure it differs whatever the real first character is.
    QByteArray wrong = token();
    wrong[0] = wrong[0] == 'a' ? 'b' : 'a';
    struct Case {
        QByteArray method;
        QByteArray host;
        QByteArray path;
        int status;
    };
    const QByteArray host = "127.0.0.1:8123";
    // The 404 rows cover a wrong or bare token, parent steps both plain and percent-encoded,
    // absolute paths, a link leading out, folders, a dot file and an encoded zero byte before a
    // harmless extension. Existing targets with a wrong method give 405, and with a wrong host
    // 403.
    const Case cases[] = {
        {"GET", host, "/preview/" + wrong + "/img/a.gif", 404},
        {"GET", host, "/preview/" + token(), 404},
        {"GET", host, "/events/" + wrong, 404},
        {"GET", host, base + "../secret.txt", 404},
        {"GET", host, base + "img/../../secret.txt", 404},
        {"GET", host, base + "%2e%2e/secret.txt", 404},
        {"GET", host, base + "%2E%2E%2Fsecret.txt", 404},
        {"GET", host, base + "/" + QFile::encodeName(t.dir.filePath("secret.txt")), 404},
        {"GET", host, base + QUrl::toPercentEncoding(t.dir.filePath("secret.txt")), 404},
        {"GET", host, base + "out.txt", 404},
        {"GET", host, base + "img", 404},
        {"GET", host, base + "img/", 404},
        {"GET", host, base, 404},
        {"GET", host, base + ".hidden", 404},
        {"GET", host, base + "img/a.gif%00.htm", 404},
        {"GET", host, "/", 404},
        {"POST", host, path(), 405},
        {"PUT", host, base + "img/a.gif", 405},
        {"GET", "evil.example:8123", path(), 403},
        {"GET", "localhost:8123", base + "img/a.gif", 403},
        {"GET", "", path(), 403},
    };
    for (const Case& c : cases) {
        // The handler is called directly so that each row can set its own host. The valid cookie
        // goes along each time, so a refusal here comes from the method, host or path and not from
        // a missing cookie.
        const PreviewResponse r = server.handler({c.method, c.host, c.path, server.cookie});
        EXPECT_EQ(r.status, c.status) << c.method.constData() << " " << c.host.constData() << " " << c.path.constData();
        // Each string marks one file: the secret outside, the picture, the dot file, and the saved
        // index.htm, whose P tag does not occur in the live text.
        EXPECT_FALSE(r.body.contains("SECRET") || r.body.contains("GIF89a") || r.body.contains("hidden")
                     || r.body.contains("<P>"))
            << c.path.constData();
        EXPECT_TRUE(r.events.isEmpty());
    }
}

TEST_F(LivePreviewTest, NothingIsServedAfterTheWindowCloses)
{
    t.run("mnuOpenBrowser");
    // Both addresses are taken while the window is open. The first path() call also spends the
    // start address and picks up the cookie, so the 404s below are due to the closing.
    const QByteArray page = path();
    const QByteArray events = "/events/" + token();
    server.open[token()] = 1;
    // Has to be queued before requestClose(), which asks about the changed text and would
    // otherwise have no answer prepared.
    t.shell.answerNextMessage(Msg::No);  // do not save
    ASSERT_TRUE(t.window(s.ActiveDocument)->requestClose());
    EXPECT_EQ(server.closed, QList<QByteArray>{token()});
    EXPECT_EQ(server.get(page).status, 404);
    EXPECT_EQ(server.get(events).status, 404);
}

TEST_F(LivePreviewTest, WindowsPageIsServedInItsOwnEncoding)
{
    FileFormat ansi;
    ansi.encoding = FileFormat::Encoding::Windows1252;
    // The format belongs to the document and has to be set before the page is requested, as it
    // decides both the charset in the header and the bytes of the body.
    s.subsystems().documents().setFormat(s.ActiveDocument, ansi);
    t.text().setText(QString::fromUtf8("<P>caf\u00e9"));
    t.run("mnuOpenBrowser");
    const PreviewResponse page = server.get(path());
    EXPECT_EQ(page.contentType, "text/html; charset=windows-1252");
    // The accented e is the single byte E9 in windows-1252, where UTF-8 would need C3 A9. The text
    // has no HEAD, so the script goes in front and the body still ends with the text.
    EXPECT_TRUE(page.body.endsWith("<P>caf\xe9")) << page.body.constData();
}

TEST_F(LivePreviewTest, ConvertedPageIsServedInItsOwnEncoding)
{
    FileFormat sjis;
    sjis.encoding = FileFormat::Encoding::Other;
    // For Encoding::Other the charset name selects the conversion and is passed on unchanged in
    // the content type.
    sjis.charset = "Shift_JIS";
    s.subsystems().documents().setFormat(s.ActiveDocument, sjis);
    t.text().setText(QString::fromUtf8("<P>\u3042"));
    t.run("mnuOpenBrowser");
    const PreviewResponse page = server.get(path());
    EXPECT_EQ(page.contentType, "text/html; charset=Shift_JIS");
    // The Hiragana letter U+3042 becomes the two bytes 82 A0 in Shift_JIS.
    EXPECT_TRUE(page.body.endsWith("<P>\x82\xA0")) << page.body.constData();
}

TEST_F(LivePreviewTest, UntitledPageHasNoFolder)
{
    t.newDocument("Other");
    t.text().setText("");
    t.run("mnuOpenBrowser");
    EXPECT_TRUE(path().endsWith("/untitled.htm"));
    EXPECT_TRUE(server.get(path()).body.contains("<TITLE>TEST</TITLE>"));
    // The first window's folder does hold an index.htm, but this window has no file and therefore
    // no folder, so the name leads nowhere under its token.
    EXPECT_EQ(server.get("/preview/" + token() + "/index.htm").status, 404);
}

TEST_F(LivePreviewTest, StartFailureNamesTheUrl)
{
    // The fake still records a start that fails, which is why two presses give two entries below.
    starter.error = "No such file or directory";
    t.run("mnuOpenBrowser");
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_TRUE(t.shell.messages[0].prompt.startsWith("/usr/bin/chromium file could not be opened."));
    EXPECT_TRUE(t.shell.messages[0].prompt.contains("http://127.0.0.1:8123/launch/"));
    t.run("mnuOpenBrowser");  // a failed start does not hold the next one back
    EXPECT_EQ(starter.starts.size(), 2u);
}

TEST_F(LivePreviewTest, NoServerSaysSo)
{
    // Without a server there is no address to hand over, so the command reports it and must not
    // start the browser.
    s.subsystems().external().previewServer = nullptr;
    t.run("mnuOpenBrowser");
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_TRUE(t.shell.messages[0].prompt.startsWith("The preview could not be served"));
    EXPECT_TRUE(starter.starts.empty());
}

TEST_F(LivePreviewTest, LiveReloadIsOffByDefaultAndStoredByBrowserSetup)
{
    EXPECT_FALSE(s.subsystems().browserPreview().live().liveReload());
    Browserform* shown = nullptr;
    // The pointer is kept and used after the command has returned, so the test relies on the form
    // model staying alive beyond the showing. The cast holds because the handler is registered for
    // this form's name.
    t.shell.onForm("Browserform", [&shown](FormModel& f) { shown = static_cast<Browserform*>(&f); });
    t.run("mnuChangeBrowser");
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->LiveReloadcheck);
    shown->LiveReloadcheck = true;
    // The check box alone changes nothing; OK applies it to the running preview and writes the
    // setting as 1.
    shown->okButton(0);
    EXPECT_TRUE(s.subsystems().browserPreview().live().liveReload());
    EXPECT_EQ(t.settings->read("Defaults", "LiveReload"), "1");
}

} // namespace

namespace {

// The browser's start address works once; the page, its files and its events want the cookie
// it set, and each window has its own.
TEST_F(LivePreviewTest, StartAddressWorksOnceAndTheCookieGuardsEverything)
{
    QStringList notices;
    QObject::connect(&s.subsystems().browserPreview().live(), &LivePreview::notice,
                     [&notices](const QString& text) { notices << text; });
    t.run("mnuOpenBrowser");
    const QString start = starter.starts.at(0).arguments.value(0);
    // This test launches by hand and must not call path() or token(): their launch count is still
    // 0, so they would use the spent address a second time and get 403.
    const PreviewResponse first = server.launch(start);
    EXPECT_EQ(first.status, 303);
    EXPECT_TRUE(first.header("Location").startsWith("/preview/"));
    EXPECT_TRUE(first.header("Location").endsWith("/index.htm"));
    const QByteArray setCookie = first.header("Set-Cookie");
    for (const char* attribute : {"; Path=/", "; HttpOnly", "; SameSite=Strict"})
        EXPECT_TRUE(setCookie.contains(attribute)) << setCookie.constData();
    // The cookie is kept as name=value, so part 1 after the split is the value.
    EXPECT_EQ(server.cookie.split('=').value(1).size(), 32);
    const QByteArray page = server.page;
    // Everything up to and including the last slash, that is /preview/TOKEN/.
    const QByteArray base = page.left(page.lastIndexOf('/') + 1);
    EXPECT_EQ(server.get(page).status, 200);

    // Used again (by anyone): refused, and the editor says so.
    const PreviewResponse again = server.launch(start);
    EXPECT_EQ(again.status, 403);
    EXPECT_EQ(again.body, "This preview link was already used\n");
    // A refused second use must not hand out a cookie, or the address would still open the page.
    EXPECT_TRUE(again.header("Set-Cookie").isEmpty());
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith(LivePreview::LinkUsedText));

    // Without the cookie, or with a wrong one, nothing is served.
    const QByteArray token = page.split('/').value(2);
    const QByteArray name = server.cookie.left(server.cookie.indexOf('='));
    // No cookie, the right name with a wrong value of the right length, a cookie of another name,
    // and the right cookie one character short. The last shows that the value must match in full
    // and not as a prefix.
    for (const QByteArray& cookie : {QByteArray(), name + "=" + QByteArray(32, '0'), QByteArray("other=1"),
                                     server.cookie.left(server.cookie.size() - 1)}) {
        for (const QByteArray& path : {page, base + "img/a.gif", "/events/" + token}) {
            const PreviewResponse r = server.handler({"GET", server.host(), path, cookie});
            EXPECT_EQ(r.status, 403) << cookie.constData() << " " << path.constData();
            // A file is answered as an open file and not only through the body, so both have to be
            // checked.
            EXPECT_FALSE(r.body.contains("GIF89a") || r.body.contains("<IMG") || r.file);
            EXPECT_TRUE(r.events.isEmpty());
        }
    }
    // Among other cookies, it is found.
    EXPECT_EQ(server.handler({"GET", server.host(), page, "a=b; " + server.cookie + "; c=d"}).status, 200);

    // Another window: its own start address, page and cookie; the first one's cookie does
    // not open it.
    const QByteArray firstCookie = server.cookie;
    t.newDocument("Other");
    t.text().setText("<P>other");
    t.run("mnuOpenBrowser");
    ASSERT_EQ(starter.starts.size(), 2u);
    EXPECT_NE(starter.starts[1].arguments.value(0), start);
    // The path alone is passed, since the handler takes the host separately. The launch after it
    // still gives 303, which proves that the address was left unspent.
    EXPECT_EQ(server.handler({"HEAD", server.host(), QUrl(starter.starts[1].arguments.value(0)).path().toLatin1(),
                              {}}).status,
              405);  // a HEAD does not use a start address up
    ASSERT_EQ(server.launch(starter.starts[1].arguments.value(0)).status, 303);
    EXPECT_NE(server.cookie, firstCookie);
    EXPECT_EQ(server.handler({"GET", server.host(), server.page, firstCookie}).status, 403);
    // Opening the second window leaves the first one's page and cookie valid.
    EXPECT_EQ(server.handler({"GET", server.host(), page, firstCookie}).status, 200);
    // An address that was never given out is 404, unlike a used one, which is 403 and raises a
    // notice.
    EXPECT_EQ(server.launch("http://127.0.0.1:8123/launch/" + QString(32, 'a')).status, 404);
}

// A file is not read into memory: the answer holds it open with the part asked for.
TEST_F(LivePreviewTest, FilesAreAnsweredOpenWithTheRangeAskedFor)
{
    writeFile(site + "/clip.webm", "0123456789abcdef");
    t.run("mnuOpenBrowser");
    const QByteArray clip = path().left(path().lastIndexOf('/') + 1) + "clip.webm";
    struct Case {
        QByteArray range;
        int status;
        QByteArray body;
        QByteArray contentRange;
    };
    // The file has 16 bytes, numbered 0 to 15, and both ends of a range count: 2-5 is four bytes.
    // An end past the file is cut back, so 14-99 gives bytes 14 and 15. A start at 16 is already
    // outside, hence 416 with only the size in Content-Range.
    const Case cases[] = {
        {"", 200, "0123456789abcdef", ""},
        {"bytes=2-5", 206, "2345", "bytes 2-5/16"},
        {"bytes=10-", 206, "abcdef", "bytes 10-15/16"},
        {"bytes=-3", 206, "def", "bytes 13-15/16"},
        {"bytes=14-99", 206, "ef", "bytes 14-15/16"},
        {"bytes=16-", 416, "", "bytes */16"},
        {"bytes=0-1,4-5", 200, "0123456789abcdef", ""},  // several ranges: the whole file
    };
    for (const Case& c : cases) {
        const PreviewResponse r = server.get(clip, "GET", c.range);
        EXPECT_EQ(r.status, c.status) << c.range.constData();
        EXPECT_EQ(r.header("Content-Range"), c.contentRange) << c.range.constData();
        if (c.status != 416) {
            ASSERT_TRUE(r.file) << c.range.constData();
            EXPECT_EQ(r.body, c.body) << c.range.constData();
            // The length is that of the part sent, 4 for bytes=2-5, not the 16 of the file.
            EXPECT_EQ(r.contentLength(), c.body.size());
            EXPECT_EQ(r.header("Accept-Ranges"), "bytes");
            EXPECT_EQ(r.contentType, "video/webm");
        }
    }
}

TEST(PreviewRules, ByteRanges)
{
    using K = ByteRange::Kind;
    struct Case {
        const char* header;
        qint64 size;
        K kind;
        qint64 start;
        qint64 length;
    };
    // A header that is malformed, reversed, in another unit or too large for 64 bits is ignored
    // and gives the whole file. A well-formed range with nothing to send is Unsatisfiable, with
    // start and length 0. A suffix longer than the file, -500 of 100, is cut to 0 and 100 but
    // stays Partial. Blanks around the numbers are accepted: 3 to 4 is 2 bytes.
    const Case cases[] = {
        {"", 100, K::Whole, 0, 100},
        {"bytes=0-0", 100, K::Partial, 0, 1},
        {"bytes=99-", 100, K::Partial, 99, 1},
        {"bytes=100-", 100, K::Unsatisfiable, 0, 0},
        {"bytes=-0", 100, K::Unsatisfiable, 0, 0},
        {"bytes=-500", 100, K::Partial, 0, 100},
        {"bytes=0-", 0, K::Unsatisfiable, 0, 0},
        {"bytes=5-2", 100, K::Whole, 0, 100},
        {"bytes=a-b", 100, K::Whole, 0, 100},
        {"bytes=-", 100, K::Whole, 0, 100},
        {"items=0-5", 100, K::Whole, 0, 100},
        {"bytes=99999999999999999999-", 100, K::Whole, 0, 100},
        {"bytes= 3 - 4 ", 100, K::Partial, 3, 2},
    };
    for (const Case& c : cases) {
        const ByteRange r = byteRangeOf(c.header, c.size);
        EXPECT_EQ(r.kind, c.kind) << c.header;
        EXPECT_EQ(r.start, c.start) << c.header;
        EXPECT_EQ(r.length, c.length) << c.header;
    }
}

// F4 with the page connected: where the desktop raises the browser's window, nothing else
// shows; where it cannot, the status strip says the page was reloaded.
TEST_F(LivePreviewTest, ReloadRaisesTheBrowserWindowOrSaysSo)
{
    FakeWindows windows;
    s.subsystems().external().windows = &windows;
    QStringList notices;
    QObject::connect(&s.subsystems().browserPreview().live(), &LivePreview::notice,
                     [&notices](const QString& text) { notices << text; });
    // The window is looked for by the page's title as a browser shows it: the entity is decoded
    // and each run of blanks and line breaks becomes one space, giving My & page.
    t.text().setText("<HTML><HEAD><TITLE>My  &amp;\r\n page</TITLE></HEAD><BODY>x</BODY></HTML>");
    t.run("mnuOpenBrowser");
    EXPECT_TRUE(windows.raised.isEmpty());  // a start brings the browser up itself
    server.open[token()] = 1;
    t.run("mnuOpenBrowser");
    // The fake records the attempt even though raising fails here, which is what leads to the
    // notice on the next line.
    EXPECT_EQ(windows.raised, QStringList{"My & page"});
    EXPECT_EQ(notices, QStringList{"Preview reloaded in the browser"});
    EXPECT_TRUE(windows.sent.empty());  // never a key

    // Now raising succeeds: a second attempt is recorded and the page is reloaded again, but the
    // notice count stays at 1.
    windows.raiseWorks = true;
    t.run("mnuOpenBrowser");
    EXPECT_EQ(windows.raised.size(), 2);
    EXPECT_EQ(notices.size(), 1);
    EXPECT_EQ(server.reloads.size(), 2);
}

} // namespace

#include "fakeexternal.h"

#include "support/testsession.h"

#include "documents/documentsstate.h"
#include "external/browserform.h"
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

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(PreviewRules, InsertPositionAndScript)
{
    EXPECT_EQ(previewInsertPosition("<!DOCTYPE html><HTML><HEAD><TITLE>"), 27);
    EXPECT_EQ(previewInsertPosition("<!DOCTYPE html>\r\n<p>x"), 15);
    EXPECT_EQ(previewInsertPosition("<header><p>"), 0);
    const QString script = reloadScript("/events/abc");
    EXPECT_TRUE(script.startsWith("<script>"));
    EXPECT_TRUE(script.contains("new EventSource('/events/abc')"));
    for (QChar c : script)
        EXPECT_LT(c.unicode(), 128);
}

TEST(PreviewRules, ContentTypesByName)
{
    EXPECT_EQ(contentTypeFor("a.HTM", "windows-1252"), "text/html; charset=windows-1252");
    EXPECT_EQ(contentTypeFor("pic.GIF"), "image/gif");
    EXPECT_EQ(contentTypeFor("s.css", "utf-8"), "text/css");
    EXPECT_EQ(contentTypeFor("logo.svg"), "image/svg+xml");
    EXPECT_EQ(contentTypeFor("noname"), "application/octet-stream");
}

TEST(PreviewRules, HostMustBeTheLoopbackAddressAndPort)
{
    EXPECT_TRUE(isLoopbackHost("127.0.0.1:8123", 8123));
    for (const char* host : {"127.0.0.1:8124", "localhost:8123", "evil.example:8123", "127.0.0.1", "", "127.0.0.1:8123 "})
        EXPECT_FALSE(isLoopbackHost(host, 8123)) << host;
}

struct LivePreviewTest : ::testing::Test {
    TestSession t;
    Session& s = t.start();
    FakeStarter starter;
    FakePreviewServer server;
    QString site;

    LivePreviewTest()
    {
        ExternalServices& x = s.subsystems().external();
        x.starter = &starter;
        x.previewServer = &server;
        s.BrowserPath = "/usr/bin/chromium";
        site = t.dir.filePath("my site");
        writeFile(site + "/img/a.gif", "GIF89a-picture");
        writeFile(site + "/index.htm", "<P>the saved page");
        writeFile(site + "/.hidden", "hidden");
        writeFile(t.dir.filePath("secret.txt"), "SECRET");
        QFile::link(t.dir.filePath("secret.txt"), site + "/out.txt");
        QFile::link(site + "/img/a.gif", site + "/in.gif");
        t.newDocument("Mine");
        t.window(s.ActiveDocument)->dialogcontrol().FileName = site + "/index.htm";
        t.text().setText("<!DOCTYPE html><HTML><HEAD><TITLE>Mine</TITLE></HEAD><BODY><IMG SRC=img/a.gif></BODY></HTML>");
    }
    QByteArray path() const
    {
        return QUrl(starter.starts.back().arguments.value(0)).path(QUrl::FullyEncoded).toLatin1();
    }
    QByteArray token() const { return path().split('/').value(2); }
};

TEST_F(LivePreviewTest, FirstPressStartsTheBrowserOnceThenReloadsThePage)
{
    t.run("mnuOpenBrowser");
    ASSERT_EQ(starter.starts.size(), 1u);
    const QString url = starter.starts[0].arguments.value(0);
    EXPECT_TRUE(url.startsWith("http://127.0.0.1:8123/preview/")) << url.toStdString();
    EXPECT_TRUE(url.endsWith("/index.htm"));
    EXPECT_EQ(token().size(), 32);  // 128 bits

    t.run("mnuOpenBrowser");  // the page has not connected yet: no second browser
    EXPECT_EQ(starter.starts.size(), 1u);
    EXPECT_TRUE(server.reloads.empty());

    server.open[token()] = 1;
    t.text().setText("<HTML><HEAD></HEAD><BODY>new text</BODY></HTML>");
    t.run("mnuOpenBrowser");
    EXPECT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(server.reloads, QList<QByteArray>{token()});
    EXPECT_TRUE(server.get(path()).body.contains("new text"));
    EXPECT_TRUE(t.shell.messages.empty());
}

TEST_F(LivePreviewTest, ServesThePageAndTheFolderBelowTheToken)
{
    t.run("mnuOpenBrowser");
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
    EXPECT_EQ(events.events, token());
    EXPECT_EQ(server.get(path(), "HEAD").status, 200);
}

TEST_F(LivePreviewTest, RefusesEverythingElseWithoutAByteOfAnotherFile)
{
    t.run("mnuOpenBrowser");
    const QByteArray base = "/preview/" + token() + "/";
    QByteArray wrong = token();
    wrong[0] = wrong[0] == 'a' ? 'b' : 'a';
    struct Case {
        QByteArray method;
        QByteArray host;
        QByteArray path;
        int status;
    };
    const QByteArray host = "127.0.0.1:8123";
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
        const PreviewResponse r = server.handler({c.method, c.host, c.path});
        EXPECT_EQ(r.status, c.status) << c.method.constData() << " " << c.host.constData() << " " << c.path.constData();
        EXPECT_FALSE(r.body.contains("SECRET") || r.body.contains("GIF89a") || r.body.contains("hidden")
                     || r.body.contains("<P>"))
            << c.path.constData();
        EXPECT_TRUE(r.events.isEmpty());
    }
}

TEST_F(LivePreviewTest, NothingIsServedAfterTheWindowCloses)
{
    t.run("mnuOpenBrowser");
    const QByteArray page = path();
    const QByteArray events = "/events/" + token();
    server.open[token()] = 1;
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
    s.subsystems().documents().setFormat(s.ActiveDocument, ansi);
    t.text().setText(QString::fromUtf8("<P>caf\u00e9"));
    t.run("mnuOpenBrowser");
    const PreviewResponse page = server.get(path());
    EXPECT_EQ(page.contentType, "text/html; charset=windows-1252");
    EXPECT_TRUE(page.body.endsWith("<P>caf\xe9")) << page.body.constData();
}

TEST_F(LivePreviewTest, ConvertedPageIsServedInItsOwnEncoding)
{
    FileFormat sjis;
    sjis.encoding = FileFormat::Encoding::Other;
    sjis.charset = "Shift_JIS";
    s.subsystems().documents().setFormat(s.ActiveDocument, sjis);
    t.text().setText(QString::fromUtf8("<P>\u3042"));
    t.run("mnuOpenBrowser");
    const PreviewResponse page = server.get(path());
    EXPECT_EQ(page.contentType, "text/html; charset=Shift_JIS");
    EXPECT_TRUE(page.body.endsWith("<P>\x82\xA0")) << page.body.constData();
}

TEST_F(LivePreviewTest, UntitledPageHasNoFolder)
{
    t.newDocument("Other");
    t.text().setText("");
    t.run("mnuOpenBrowser");
    EXPECT_TRUE(path().endsWith("/untitled.htm"));
    EXPECT_TRUE(server.get(path()).body.contains("<TITLE>TEST</TITLE>"));
    EXPECT_EQ(server.get("/preview/" + token() + "/index.htm").status, 404);
}

TEST_F(LivePreviewTest, StartFailureNamesTheUrl)
{
    starter.error = "No such file or directory";
    t.run("mnuOpenBrowser");
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_TRUE(t.shell.messages[0].prompt.startsWith("/usr/bin/chromium file could not be opened."));
    EXPECT_TRUE(t.shell.messages[0].prompt.contains("http://127.0.0.1:8123/preview/"));
    t.run("mnuOpenBrowser");  // a failed start does not hold the next one back
    EXPECT_EQ(starter.starts.size(), 2u);
}

TEST_F(LivePreviewTest, NoServerSaysSo)
{
    s.subsystems().external().previewServer = nullptr;
    t.run("mnuOpenBrowser");
    ASSERT_EQ(t.shell.messages.size(), 1u);
    EXPECT_TRUE(t.shell.messages[0].prompt.startsWith("The preview could not be served"));
    EXPECT_TRUE(starter.starts.empty());
}

TEST_F(LivePreviewTest, LiveReloadIsOffByDefaultAndStoredByBrowserSetup)
{
    EXPECT_FALSE(s.subsystems().livePreview().liveReload());
    Browserform* shown = nullptr;
    t.shell.onForm("Browserform", [&shown](FormModel& f) { shown = static_cast<Browserform*>(&f); });
    t.run("mnuChangeBrowser");
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->LiveReloadcheck);
    shown->LiveReloadcheck = true;
    shown->okButton(0);
    EXPECT_TRUE(s.subsystems().livePreview().liveReload());
    EXPECT_EQ(t.settings->read("Defaults", "LiveReload"), "1");
}

} // namespace

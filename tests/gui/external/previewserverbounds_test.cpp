// SPDX-License-Identifier: GPL-3.0-or-later
#include "httppreviewserver.h"

#include "support/testsession.h"

#include "core/external/fakeexternal.h"

#include "app/subsystems.h"
#include "documents/recoveryjournal.h"
#include "external/browserpreview.h"
#include "external/livepreview.h"
#include "interfaces/editbuffer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <malloc.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();  // libasan's, without its header
#endif

namespace {

// The heap the process holds now (the sanitizer's count when it runs: its quarantine of
// freed blocks is not held by anyone).
qint64 heapInUse()
{
#ifdef __SANITIZE_ADDRESS__
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
#endif
}

// A raw client connection, not waited for: the kernel completes it while the server accepts.
int connectTo(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 && errno != EINPROGRESS) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether the server closed the raw connection (end of file or reset), bytes before it dropped.
bool closedByServer(int fd)
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n == 0 || (n < 0 && errno == ECONNRESET))
            return true;
        if (n < 0)
            return false;
    }
}

// The soft descriptor limit for one test, as most desktops start programs with it.
struct SoftLimit {
    rlimit old{};
    explicit SoftLimit(rlim_t soft)
    {
        getrlimit(RLIMIT_NOFILE, &old);
        rlimit l = old;
        l.rlim_cur = qMin(soft, old.rlim_max);
        setrlimit(RLIMIT_NOFILE, &l);
    }
    ~SoftLimit() { setrlimit(RLIMIT_NOFILE, &old); }
};

struct BoundsTest : ::testing::Test {
    TestSession t;
    Session& s = t.start();
    FakeStarter starter;
    PreviewServerLimits limits;
    HttpPreviewServer server{limits};
    QString site;
    QByteArray page;
    QByteArray cookie;

    static PreviewServerLimits shortBounds()
    {
        PreviewServerLimits l;
        l.requestMs = 400;
        l.idleMs = 900;
        return l;
    }
    explicit BoundsTest(const PreviewServerLimits& bounds = shortBounds()) : limits(bounds)
    {
        ExternalServices& x = s.subsystems().external();
        x.starter = &starter;
        x.previewServer = &server;
        s.BrowserPath = "/usr/bin/chromium";
        site = t.dir.filePath("site");
        QDir().mkpath(site);
        t.newDocument("Mine");
        t.window(s.ActiveDocument)->dialogcontrol().FileName = site + "/page.htm";
        t.text().setText("<HTML><HEAD><TITLE>Mine</TITLE></HEAD><BODY>first</BODY></HTML>");
        t.run("mnuOpenBrowser");
        const PreviewResponse launch = s.subsystems().browserPreview().live().answer(
            {"GET", host(), QUrl(starter.starts.at(0).arguments.value(0)).path().toLatin1()});
        page = launch.header("Location");
        cookie = launch.header("Set-Cookie").split(';').value(0);
    }
    quint16 port() const { return quint16(QUrl(starter.starts.at(0).arguments.value(0)).port()); }
    QByteArray host() const { return "127.0.0.1:" + QByteArray::number(port()); }
    QByteArray request(const QByteArray& path, const QByteArray& extra = {}) const
    {
        return "GET " + path + " HTTP/1.1\r\nHost: " + host() + "\r\nCookie: " + cookie + "\r\n" + extra + "\r\n";
    }
};

// A thousand idle connections (what hung the editor at the usual limit of 1,024
// descriptors) get at most the bound; past it each is closed at once; a save and a journal
// write still succeed meanwhile, and the page is served again once the flood ends.
// The flood holds its connections for the whole test.
struct FloodTest : BoundsTest {
    static PreviewServerLimits patient()
    {
        PreviewServerLimits l;
        l.requestMs = 60000;
        return l;
    }
    FloodTest() : BoundsTest(patient()) {}
};

TEST_F(FloodTest, FloodOfIdleConnectionsLeavesSavesAndTheJournalTheirDescriptors)
{
    const quint16 floodPort = port();
    HttpPreviewServer& patient = server;
    SoftLimit soft(1024);
    ASSERT_TRUE(s.subsystems().recoveryJournal().start(t.dir.filePath("recovery")));
    std::vector<int> flood;
    for (int i = 0; i < 900; ++i) {
        const int fd = connectTo(floodPort);
        if (fd < 0)
            break;
        flood.push_back(fd);
        if (i % 50 == 0)
            QCoreApplication::processEvents();
    }
    ASSERT_GE(flood.size(), 850u) << "descriptors ran out at " << flood.size() << " connections";
    // Until every connection reached the server: held, or closed at once.
    int closed = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            closed = 0;
            for (int fd : flood)
                closed += closedByServer(fd) ? 1 : 0;
            return patient.openConnections() == limits.connections
                && closed == int(flood.size()) - limits.connections;
        },
        10000))
        << patient.openConnections() << " open, " << closed << " closed";

    t.text().setText("<P>saved during the flood");
    t.run("mnuSave");
    QFile saved(site + "/page.htm");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("<P>saved during the flood"));
    t.text().setText("<P>journal during the flood");
    QString error;
    EXPECT_TRUE(s.subsystems().recoveryJournal().writeNow(s.ActiveDocument, &error)) << error.toStdString();

    for (int fd : flood)
        ::close(fd);
    ASSERT_TRUE(QTest::qWaitFor([&] { return patient.openConnections() == 0; }, 5000));
    QTcpSocket browser;
    browser.connectToHost(QStringLiteral("127.0.0.1"), floodPort);
    ASSERT_TRUE(browser.waitForConnected(5000));
    browser.write(request(page));
    QByteArray answer;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (answer += browser.readAll()).contains("</HTML>"); }, 5000));
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 OK\r\n")) << answer.constData();

    s.subsystems().recoveryJournal().removeAll();
}

// A request that trickles in is closed after the request bound, a kept-alive connection after
// the idle bound; the ones that keep to them are answered.
TEST_F(BoundsTest, SlowAndIdleClientsAreLetGo)
{
    struct Case {
        const char* label;
        QByteArray send;
        int boundMs;
        bool answered;
    };
    const Case cases[] = {
        {"a head never finished", "GET " + page + " HTTP/1.1\r\nHost: ", limits.requestMs, false},
        {"nothing sent", "", limits.requestMs, false},
        {"kept alive after its answer", request(page), limits.idleMs, true},
    };
    for (const Case& c : cases) {
        QTcpSocket client;
        client.connectToHost(QStringLiteral("127.0.0.1"), port());
        ASSERT_TRUE(client.waitForConnected(5000));
        QElapsedTimer clock;
        clock.start();
        client.write(c.send);
        QByteArray answer;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                answer += client.readAll();
                return client.state() == QAbstractSocket::UnconnectedState;
            },
            c.boundMs + 3000))
            << c.label;
        EXPECT_GE(clock.elapsed(), c.boundMs - 50) << c.label;
        EXPECT_EQ(answer.startsWith("HTTP/1.1 200 OK\r\n"), c.answered) << c.label << ": " << answer.constData();
        if (c.answered) {
            EXPECT_TRUE(answer.contains("\r\nConnection: keep-alive\r\n")) << c.label;
        }
    }

    // Two requests on one connection, and a head too large or malformed gets its status.
    QTcpSocket client;
    client.connectToHost(QStringLiteral("127.0.0.1"), port());
    ASSERT_TRUE(client.waitForConnected(5000));
    client.write(request(page) + request(page, "Connection: close\r\n"));
    QByteArray both;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            both += client.readAll();
            return client.state() == QAbstractSocket::UnconnectedState;
        },
        5000));
    EXPECT_EQ(both.count("HTTP/1.1 200 OK\r\n"), 2);
    for (const auto& [bad, status] : {std::pair{request(page, "X: " + QByteArray(20000, 'x') + "\r\n"),
                                                QByteArray("HTTP/1.1 431 ")},
                                      std::pair{QByteArray("GET  / HTTP/1.1\r\n\r\n"), QByteArray("HTTP/1.1 400 ")},
                                      std::pair{QByteArray("GET http://a/ HTTP/1.1\r\n\r\n"),
                                                QByteArray("HTTP/1.1 400 ")}}) {
        QTcpSocket c;
        c.connectToHost(QStringLiteral("127.0.0.1"), port());
        ASSERT_TRUE(c.waitForConnected(5000));
        c.write(bad);
        QByteArray answer;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                answer += c.readAll();
                return c.state() == QAbstractSocket::UnconnectedState;
            },
            5000));
        EXPECT_TRUE(answer.startsWith(status)) << answer.left(60).constData();
    }
}

// Six parallel downloads of a big file: each gets every byte, a seek gets its part, and the
// editor's heap stays far below one copy of the file.
TEST_F(BoundsTest, BigFileGoesInPiecesWithBoundedMemory)
{
    constexpr qint64 size = 96ll * 1024 * 1024;
    {
        QFile big(site + "/movie.mp4");  // sparse: no disk is spent on it
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(size));
        ASSERT_TRUE(big.seek(size - 4));
        big.write("tail");
    }
    const QByteArray movie = page.left(page.lastIndexOf('/') + 1) + "movie.mp4";
    const qint64 before = heapInUse();
    qint64 peak = before;
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout, [&] { peak = qMax(peak, heapInUse()); });
    sample.start(5);

    struct Download {
        QTcpSocket socket;
        qint64 received = 0;
        QByteArray head;
        QByteArray last;
    };
    std::vector<std::unique_ptr<Download>> downloads;
    for (int i = 0; i < 7; ++i) {
        auto d = std::make_unique<Download>();
        Download* raw = d.get();
        QObject::connect(&d->socket, &QTcpSocket::readyRead, [raw] {
            QByteArray bytes = raw->socket.readAll();
            if (!raw->head.contains("\r\n\r\n")) {
                raw->head += bytes;
                const qsizetype end = raw->head.indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                bytes = raw->head.mid(end + 4);
                raw->head.truncate(end + 4);
            }
            raw->received += bytes.size();
            raw->last = (raw->last + bytes).right(8);
        });
        d->socket.connectToHost(QStringLiteral("127.0.0.1"), port());
        ASSERT_TRUE(d->socket.waitForConnected(5000));
        // The seventh seeks, as a video element does.
        d->socket.write(request(movie, i == 6 ? "Range: bytes=" + QByteArray::number(size - 6) + "-\r\n" : ""));
        downloads.push_back(std::move(d));
    }
    const qint64 expected[] = {size, size, size, size, size, size, 6};
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (std::size_t i = 0; i < downloads.size(); ++i)
                if (downloads[i]->received < expected[i])
                    return false;
            return true;
        },
        120000));
    sample.stop();
    for (std::size_t i = 0; i < downloads.size(); ++i) {
        EXPECT_EQ(downloads[i]->received, expected[i]) << i;
        EXPECT_TRUE(downloads[i]->last.endsWith("tail")) << i;
    }
    EXPECT_TRUE(downloads[0]->head.startsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_TRUE(downloads[0]->head.contains("\r\nContent-Length: " + QByteArray::number(size) + "\r\n"));
    EXPECT_TRUE(downloads[6]->head.startsWith("HTTP/1.1 206 Partial Content\r\n"));
    EXPECT_TRUE(downloads[6]->head.contains("\r\nContent-Range: bytes " + QByteArray::number(size - 6) + "-"
                                            + QByteArray::number(size - 1) + "/" + QByteArray::number(size) + "\r\n"));
    // Seven answers of 96 MB each went out; at most a few pieces per connection were held.
    EXPECT_LT(peak - before, 24ll * 1024 * 1024) << "peak heap growth " << (peak - before) / 1024 << " KB";
}

} // namespace

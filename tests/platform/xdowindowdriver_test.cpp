#include "xdowindowdriver.h"

#include "support/testsession.h"

#include "external/externalservices.h"

#include "external/keystrokes.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <csignal>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A private X server for the test: Xvfb picks a free display and reports it on a pipe.
class PrivateXServer {
public:
    PrivateXServer()
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty())
            return;
        int fds[2];
        if (pipe(fds) != 0)
            return;
        const std::string program = xvfb.toStdString();
        const std::string fd = std::to_string(fds[1]);
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlives the test
            execl(program.c_str(), program.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "640x480x24",
                  "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c = 0;
        while (m_pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty())
            m_display = ":" + number;
    }
    ~PrivateXServer()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    const std::string& display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

Window makeWindow(Display* d, const char* caption)
{
    Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 10, 10, 200, 100, 0, 0, 0);
    XStoreName(d, w, caption);
    XSelectInput(d, w, KeyPressMask | StructureNotifyMask);
    XMapWindow(d, w);
    for (XEvent e;;) {
        XNextEvent(d, &e);
        if (e.type == MapNotify && e.xmap.window == w)
            break;
    }
    return w;
}

// The keys a window of the test received until `last` came: key names, "alt-" while
// ALT was held, typed characters as they are.
QString receivedKeys(Display* d, Window window, const QString& last)
{
    QStringList received;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000 && (received.isEmpty() || received.last() != last)) {
        if (!XPending(d)) {
            // Sleeps until the server writes to the connection (or the time is up).
            pollfd connection{ConnectionNumber(d), POLLIN, 0};
            poll(&connection, 1, int(std::max<qint64>(5000 - clock.elapsed(), 1)));
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type != KeyPress || e.xkey.window != window)
            continue;
        char text[8] = {};
        KeySym sym = 0;
        const int n = XLookupString(&e.xkey, text, sizeof text - 1, &sym, nullptr);
        QString name = QString::fromLatin1(XKeysymToString(sym));
        if (name == "Shift_L")
            continue;  // how some characters are typed
        if (e.xkey.state & Mod1Mask)
            name = "alt-" + name;
        else if (n == 1 && text[0] >= 32)
            name = QString::fromLatin1(text, 1);
        received << name;
    }
    return received.join("");
}

struct NoStarts : ProgramStarter {
    int starts = 0;
    Result start(const QString&, const QStringList&) override
    {
        ++starts;
        return {false, 0, "not here"};
    }
};

TEST(XdoWindowDriver, PreviewReloadsTheBrowserWindowShowingTheTestPage)
{
    PrivateXServer server;
    if (server.display().empty())
        GTEST_SKIP() << "Xvfb is not installed";
    Display* d = XOpenDisplay(server.display().c_str());
    ASSERT_TRUE(d);
    const Window browser = makeWindow(d, "TEST \xe2\x80\x94 Stand-in Browser");
    XdoWindowDriver driver(QByteArray::fromStdString(server.display()));
    NoStarts starter;
    TestSession t;
    Session& s = t.start();
    s.ext<ExternalServices>().windows = &driver;
    s.ext<ExternalServices>().starter = &starter;
    t.newDocument("Page");
    s.BrowserPath = "/usr/bin/firefox";
    t.run("mnuOpenBrowser");
    EXPECT_EQ(receivedKeys(d, browser, "F5").toStdString(), "F5");
    EXPECT_EQ(starter.starts, 0);
    XCloseDisplay(d);
}

TEST(XdoWindowDriver, ActivatesByCaptionAndSendsTheParsedKeys)
{
    PrivateXServer server;
    if (server.display().empty())
        GTEST_SKIP() << "Xvfb is not installed";
    Display* d = XOpenDisplay(server.display().c_str());
    ASSERT_TRUE(d);
    const Window other = makeWindow(d, "Other window");
    const Window test = makeWindow(d, "TEST - Tagloom preview");
    Window focus = 0;
    int revert = 0;

    XdoWindowDriver driver(QByteArray::fromStdString(server.display()));
    ASSERT_TRUE(driver.available());
    EXPECT_FALSE(driver.activateByCaption("No such window"));
    EXPECT_TRUE(driver.activateByCaption("Other window"));
    XGetInputFocus(d, &focus, &revert);
    EXPECT_EQ(focus, other);
    ASSERT_TRUE(driver.activateByCaption("TEST"));  // the beginning of the caption
    XGetInputFocus(d, &focus, &revert);
    EXPECT_EQ(focus, test);

    KeySequence keys = *parseKeystrokes("%(VR)");
    keys << literalKeys("/tmp/a+b {1}.htm") << KeyAction{KeyAction::Press, "Return"};
    ASSERT_TRUE(driver.sendKeys(keys, true));

    EXPECT_EQ(receivedKeys(d, test, "Return").toStdString(), "Alt_Lalt-valt-r/tmp/a+b {1}.htmReturn");
    XDestroyWindow(d, test);
    XDestroyWindow(d, other);
    XCloseDisplay(d);
}

TEST(XdoWindowDriver, NoDisplayMeansEveryCallFails)
{
    XdoWindowDriver driver(":not-a-display");
    EXPECT_FALSE(driver.activateByCaption("TEST"));
    EXPECT_FALSE(driver.activateByProcess(1));
    EXPECT_FALSE(driver.sendKeys(literalKeys("x"), false));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "xdowindowdriver.h"

#include "support/testsession.h"

#include "interfaces/externalservices.h"

#include "external/keystrokes.h"
#include "app/subsystems.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <thread>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A private X server for the test: Xvfb picks a free display and reports it on a pipe.
class PrivateXServer {
public:
    // When Xvfb is not found, the pipe fails or the server does not start, m_display stays empty,
    // and the tests take that as the sign to skip.
    PrivateXServer()
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty())
            return;
        int fds[2];
        if (pipe(fds) != 0)
            return;
        // The strings are built before the fork, so the child has nothing left to allocate between
        // fork and exec.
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
        // The parent has to give up its own writing end. Otherwise the read below would wait
        // forever if the server died without reporting a number, since the pipe would never reach
        // its end.
        close(fds[1]);
        std::string number;
        char c = 0;
        // This is also the wait for the server: it writes its number and a line break once it is
        // ready for connections. "99" and a line break give ":99".
        while (m_pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty())
            m_display = ":" + number;
    }
    // Waiting after the signal keeps a dead child from staying behind. The tests declare the
    // server before the driver and the fake manager, so it is the last of them to go.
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

// Returns once the window is on the screen, because X refuses the input focus to a window that is
// not viewable. The events must be selected before the window is mapped, or MapNotify could be
// missed and the loop would never end. Other events met on the way are dropped, so windows are
// made before any keys are sent.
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
    // After 5 seconds the keys received so far are returned, so a missing key shows up as a
    // difference in the comparison and not as a hang.
    while (clock.elapsed() < 5000 && (received.isEmpty() || received.last() != last)) {
        // XPending also sees events that Xlib has already read into its queue. Polling the
        // connection without asking it first could sleep although a key is waiting.
        if (!XPending(d)) {
            // Sleeps until the server writes to the connection (or the time is up).
            pollfd connection{ConnectionNumber(d), POLLIN, 0};
            // The time is kept at 1 ms or more, because poll takes a negative value as a wait
            // without end.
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
        // The state holds the modifiers from before this key. ALT's own press therefore reads
        // "Alt_L", and a V while it is down reads "alt-v".
        if (e.xkey.state & Mod1Mask)
            name = "alt-" + name;
        else if (n == 1 && text[0] >= 32)
            name = QString::fromLatin1(text, 1);
        // Return yields a control character below 32, so it keeps its key name, while a space or
        // "+" is stored as typed.
        received << name;
    }
    return received.join("");
}

// Counts the attempts and fails each one, so a test can tell whether the browser would have been
// started without running a program.
struct NoStarts : ProgramStarter {
    int starts = 0;
    Result start(const QString&, const QStringList&) override
    {
        ++starts;
        return {false, 0, "not here"};
    }
};

// A window manager on its own connection that answers activation requests
// (_NET_ACTIVE_WINDOW) after delayMs, or never when delayMs is negative.
class FakeWindowManager {
public:
    // All the setup is done and synced before the thread starts, so a driver made afterwards finds
    // the support announced and no request is missed. From then on the connection belongs to the
    // thread alone, until the destructor has joined it.
    FakeWindowManager(const std::string& display, int delayMs) : m_delayMs(delayMs)
    {
        m_d = XOpenDisplay(display.c_str());
        m_active = XInternAtom(m_d, "_NET_ACTIVE_WINDOW", False);
        const Atom supported = XInternAtom(m_d, "_NET_SUPPORTED", False);
        XChangeProperty(m_d, DefaultRootWindow(m_d), supported, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&m_active), 1);
        XSelectInput(m_d, DefaultRootWindow(m_d), SubstructureNotifyMask);
        XSync(m_d, False);
        m_thread = std::thread([this] { run(); });
    }
    // The thread must have ended before the connection it uses is closed.
    ~FakeWindowManager()
    {
        m_stop = true;
        m_thread.join();
        XCloseDisplay(m_d);
    }
    std::atomic<int> requests{0};

private:
    void run()
    {
        using Clock = std::chrono::steady_clock;
        // Holds the window still to be activated, 0 for none. A newer request replaces one that is
        // waiting and starts the delay again.
        Window asked = 0;
        Clock::time_point due;
        while (!m_stop) {
            while (XPending(m_d)) {
                XEvent e;
                XNextEvent(m_d, &e);
                if (e.type == ClientMessage && e.xclient.message_type == m_active) {
                    // Refused requests are counted too, so a test can see that the driver did ask.
                    ++requests;
                    if (m_delayMs >= 0) {
                        asked = e.xclient.window;
                        due = Clock::now() + std::chrono::milliseconds(m_delayMs);
                    }
                }
            }
            // The focus moves first and the property follows, so a client that sees the new active
            // window finds the focus already there.
            if (asked && Clock::now() >= due) {
                XSetInputFocus(m_d, asked, RevertToParent, CurrentTime);
                XChangeProperty(m_d, DefaultRootWindow(m_d), m_active, XA_WINDOW, 32, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(&asked), 1);
                XSync(m_d, False);
                asked = 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));  // the manager's own pace
        }
    }

    Display* m_d = nullptr;
    Atom m_active = 0;
    int m_delayMs;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Every key the windows received before a synthetic "z" sent to `last` now, as
// "window:keys" joined with " ": what came before is all there was.
QString keysBefore(Display* d, const std::vector<Window>& windows, Window last)
{
    // The marker works because the server delivers events to a connection in order: once it
    // arrives, any key sent earlier has arrived as well. That makes it possible to prove that no
    // key came without waiting out a timeout.
    XKeyEvent z{};
    z.type = KeyPress;
    z.display = d;
    z.window = last;
    z.root = DefaultRootWindow(d);
    z.keycode = XKeysymToKeycode(d, XK_z);
    z.same_screen = True;
    XSendEvent(d, last, False, KeyPressMask, reinterpret_cast<XEvent*>(&z));
    XFlush(d);
    QStringList seen;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        if (!XPending(d)) {
            QThread::msleep(5);
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type != KeyPress)
            continue;
        // XSendEvent sets send_event, which tells the marker from a real "z" key.
        if (e.xkey.send_event && e.xkey.window == last)
            break;
        // The number is the window's place in the list. Index 0 of the lookup gives the plain key
        // without modifiers, so a V under ALT reads "0:v" here, unlike in receivedKeys.
        for (size_t i = 0; i < windows.size(); ++i)
            if (windows[i] == e.xkey.window)
                seen << QStringLiteral("%1:%2").arg(i).arg(XKeysymToString(XLookupKeysym(&e.xkey, 0)));
    }
    return seen.join(' ');
}

TEST(XdoWindowDriver, PreviewReloadsTheBrowserWindowShowingTheTestPage)
{
    PrivateXServer server;
    if (server.display().empty())
        GTEST_SKIP() << "Xvfb is not installed";
    Display* d = XOpenDisplay(server.display().c_str());
    ASSERT_TRUE(d);
    const Window browser = makeWindow(d, "TEST - Microsoft Internet Explorer");
    // The driver and the starter are declared before the session, which keeps pointers to them, so
    // they are destroyed after it.
    XdoWindowDriver driver(QByteArray::fromStdString(server.display()));
    NoStarts starter;
    TestSession t;
    Session& s = t.start();
    s.subsystems().external().windows = &driver;
    s.subsystems().external().starter = &starter;
    t.newDocument("Page");
    s.BrowserPath = "/opt/ie/iexplore";
    t.run("mnuOpenBrowser");
    // ALT is pressed, then V and R while it is held. The wait ends at the R.
    EXPECT_EQ(receivedKeys(d, browser, "alt-r").toStdString(), "Alt_Lalt-valt-r");
    EXPECT_EQ(starter.starts, 0);
    XCloseDisplay(d);
}

// An activation counts only when the window manager really made the window active within
// the bound; otherwise no key goes anywhere and the browser is started instead.
TEST(XdoWindowDriver, WindowManagerThatRefusesOrDefersActivationGetsNoKey)
{
    struct Case {
        int delayMs;  // -1: refuses
        bool activated;
    };
    // The three managers ignore the request, answer it after 1500 ms, which is too late, or answer
    // it at once.
    for (const Case c : {Case{-1, false}, Case{1500, false}, Case{0, true}}) {
        PrivateXServer server;
        if (server.display().empty())
            GTEST_SKIP() << "Xvfb is not installed";
        Display* d = XOpenDisplay(server.display().c_str());
        ASSERT_TRUE(d);
        const Window browser = makeWindow(d, "Netscape - [TEST]");
        const Window editor = makeWindow(d, "Tagloom");
        // The editor has the focus at the start, so a key sent in spite of a failed activation
        // would land there and show up as "1:".
        XSetInputFocus(d, editor, RevertToParent, CurrentTime);
        XSync(d, False);
        FakeWindowManager manager(server.display(), c.delayMs);
        XdoWindowDriver driver(QByteArray::fromStdString(server.display()));
        NoStarts starter;
        TestSession t;
        Session& s = t.start();
        s.subsystems().external().windows = &driver;
        s.subsystems().external().starter = &starter;
        t.newDocument("Page");
        s.BrowserPath = "/opt/nav/netscape";
        // Of the four parts between the semicolons, the reload is expected to send the first one,
        // the keys V and R under ALT.
        s.BrowserKeystrokes = "%(VR);%(FF);%(VR);^O";
        // The gui's own events keep running while an activation is awaited.
        int ticks = 0;
        // The timer can fire only if the driver lets the event loop run while it waits, so the
        // ticks show that the gui was not blocked.
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
        tick.start(20);
        QElapsedTimer clock;
        clock.start();
        t.run("mnuOpenBrowser");
        const qint64 took = clock.elapsed();
        tick.stop();
        EXPECT_GE(manager.requests.load(), 1) << c.delayMs;
        if (!c.activated) {
            EXPECT_LT(took, 3 * 1000) << c.delayMs;  // two activations of at most 300 ms each
            // At one tick per 20 ms, a wait of 600 ms has room for 30 ticks, and 15 are enough.
            EXPECT_GE(ticks, took / 40) << c.delayMs << " took " << took << " ms";  // half the ticks at least
        }
        // The browser is window 0 and the editor window 1. The marker goes to the editor, but keys
        // of both windows are gathered.
        const QString keys = keysBefore(d, {browser, editor}, editor);
        if (c.activated) {
            EXPECT_EQ(keys.toStdString(), "0:Alt_L 0:v 0:r") << c.delayMs;
            EXPECT_EQ(starter.starts, 0);
        } else {
            EXPECT_EQ(keys.toStdString(), "") << c.delayMs;
            EXPECT_EQ(starter.starts, 1) << c.delayMs;  // the fallback ran
            // A refused activation also leaves the driver without a target, so a later call to
            // send keys must fail.
            EXPECT_FALSE(driver.sendKeys(literalKeys("x"), true));
        }
        XCloseDisplay(d);
    }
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
    // The focus is asked from the server over the test's own connection, so the driver's word is
    // not taken for it.
    XGetInputFocus(d, &focus, &revert);
    EXPECT_EQ(focus, other);
    ASSERT_TRUE(driver.activateByCaption("TEST"));  // the beginning of the caption
    XGetInputFocus(d, &focus, &revert);
    EXPECT_EQ(focus, test);

    // Three sources make one sequence: a parsed shortcut, literal text and a named key. The text
    // holds "+", "{" and "}" to show that literalKeys types such characters as they are.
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
    // The display cannot be opened, and each call has to report that by returning false.
    XdoWindowDriver driver(":not-a-display");
    EXPECT_FALSE(driver.activateByCaption("TEST"));
    EXPECT_FALSE(driver.activateByProcess(1));
    EXPECT_FALSE(driver.sendKeys(literalKeys("x"), false));
}

// The focus leaves the browser in the middle of a sequence: the rest is dropped, and no key
// the driver pressed stays down (a held ALT turned later typing into shortcuts).
TEST(XdoWindowDriver, KeysPressedAreReleasedWhenTheFocusLeavesMidSequence)
{
    PrivateXServer server;
    if (server.display().empty())
        GTEST_SKIP() << "Xvfb is not installed";
    Display* d = XOpenDisplay(server.display().c_str());
    ASSERT_TRUE(d);
    const Window other = makeWindow(d, "Other window");
    const Window browser = makeWindow(d, "Browser window");
    XdoWindowDriver driver(QByteArray::fromStdString(server.display()));
    ASSERT_TRUE(driver.activateByCaption("Browser window"));

    // Another client moves the focus away at the first key the browser gets.
    std::atomic<bool> moved{false};
    // The thread opens its own connection, because an Xlib display may not be shared between
    // threads without further setup. Several clients can select key presses on one window, so it
    // sees the keys that the browser gets.
    std::thread mover([&] {
        Display* m = XOpenDisplay(server.display().c_str());
        XSelectInput(m, browser, KeyPressMask);
        XSync(m, False);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000 && !moved) {
            pollfd connection{ConnectionNumber(m), POLLIN, 0};
            // The short poll lets the loop look at the clock again, so it ends after 5 seconds
            // even when no key comes.
            if (!XPending(m) && poll(&connection, 1, 50) <= 0)
                continue;
            XEvent e;
            XNextEvent(m, &e);
            if (e.type == KeyPress) {
                XSetInputFocus(m, other, RevertToParent, CurrentTime);
                // The sync makes sure that the server has moved the focus before the flag says so.
                XSync(m, False);
                moved = true;
            }
        }
        XCloseDisplay(m);
    });
    // Two modifiers are held over 40 key presses, which leaves time for the focus to move before
    // the releases at the end of the sequence are reached.
    KeySequence keys{{KeyAction::Down, "Alt_L"}, {KeyAction::Down, "Control_L"}};
    for (int i = 0; i < 40; ++i)
        keys << KeyAction{KeyAction::Press, "a"};
    keys << KeyAction{KeyAction::Up, "Control_L"} << KeyAction{KeyAction::Up, "Alt_L"};
    EXPECT_FALSE(driver.sendKeys(keys, true));
    mover.join();
    // If the focus never moved, the rest of the test would prove nothing.
    ASSERT_TRUE(moved);

    char down[32] = {};
    XQueryKeymap(d, down);
    // The map has one bit for each of the 256 key codes. Code 37, for example, is bit 5 of byte 4.
    for (int code = 0; code < 256; ++code)
        EXPECT_FALSE(down[code / 8] & (1 << (code % 8))) << "key " << XKeysymToString(XkbKeycodeToKeysym(d, KeyCode(code), 0, 0))
                                                          << " is still down";
    XCloseDisplay(d);
}

// F4 reloading the live page asks the window manager to raise the browser window whose caption
// is the page's title (and the browser's name), never one of the editor's own windows; with no
// window manager to ask, nothing is raised.
TEST(XdoWindowDriver, RaisesTheWindowShowingThePage)
{
    PrivateXServer server;
    if (server.display().empty())
        GTEST_SKIP() << "Xvfb is not installed";
    Display* d = XOpenDisplay(server.display().c_str());
    ASSERT_TRUE(d);
    // This caption begins with the page's title as well, so the process id set below is what marks
    // the window as the editor's own. The value is a long because Xlib reads 32-bit property data
    // as an array of longs.
    const Window own = makeWindow(d, "My page - Tagloom");
    const long self = long(getpid());
    XChangeProperty(d, own, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&self), 1);
    // Begins with the letters of the title, but the word goes on, so it must not be taken for the
    // page.
    const Window notes = makeWindow(d, "My pages notes");
    const Window browser = makeWindow(d, "My page - Chromium");
    const Window editor = makeWindow(d, "Tagloom");
    XSetInputFocus(d, editor, RevertToParent, CurrentTime);
    XSync(d, False);
    {
        XdoWindowDriver driver(QByteArray::fromStdString(server.display()));
        EXPECT_FALSE(driver.raisePageWindow("My page"));  // no window manager
    }
    FakeWindowManager manager(server.display(), 0);
    XdoWindowDriver driver(QByteArray::fromStdString(server.display()));
    EXPECT_FALSE(driver.raisePageWindow("Nothing shows this"));
    // With no fitting window, the manager must not even be asked.
    EXPECT_EQ(manager.requests.load(), 0);
    EXPECT_TRUE(driver.raisePageWindow("My page"));
    EXPECT_EQ(manager.requests.load(), 1);
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    // The focus is read right after the call, so the raise has to wait until the manager has
    // acted.
    EXPECT_EQ(focus, browser);
    EXPECT_FALSE(driver.sendKeys(literalKeys("x"), true));  // a raise is no activation for keys
    (void)notes;
    XCloseDisplay(d);
}

TEST(XdoWindowDriver, UnderXwaylandItDoesNotSeeEveryWindow)
{
    // The environment belongs to the whole process, so both values are saved here and put back at
    // the end for the other tests.
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray session = qgetenv("XDG_SESSION_TYPE");
    // One driver, made before the changes, gives all three answers, so the variables are read at
    // each call. No display is needed for that.
    XdoWindowDriver driver(":not-a-display");
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("XDG_SESSION_TYPE", "x11");
    EXPECT_TRUE(driver.seesEveryWindow());
    // Either variable is enough by itself: here the session type says Wayland, and further down
    // just the display name does.
    qputenv("XDG_SESSION_TYPE", "wayland");
    EXPECT_FALSE(driver.seesEveryWindow());
    qputenv("XDG_SESSION_TYPE", "x11");
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    EXPECT_FALSE(driver.seesEveryWindow());
    // A null array means that the variable was not set, and then it is removed again. Writing it
    // back would leave it set but empty.
    for (const auto& [name, value] : {std::pair{"WAYLAND_DISPLAY", wayland}, std::pair{"XDG_SESSION_TYPE", session}})
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
}

} // namespace

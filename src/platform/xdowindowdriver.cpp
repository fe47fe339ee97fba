// SPDX-License-Identifier: GPL-3.0-or-later
#include "xdowindowdriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTimer>

extern "C" {
#include <xdo.h>
}
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <unistd.h>
#include <vector>

namespace {

// Finds windows on an X display through libxdo, activates them and types keys into them. The
// display is opened at the first need and kept. A search by caption or process ends in activate(),
// which records the window in m_confirmed only once it is seen to be active. sendKeys() refuses to
// work without that record and checks the focus again before each action. m_windowManager, renewed
// by each activation, decides what isActive() demands. raisePageWindow() shares the search and the
// wait, but leaves no window confirmed for keys.
constexpr useconds_t KeyDelay = 12000;

// Xlib's default handler ends the process; the value returned here is ignored.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

// X errors (a window gone meanwhile) must not end the editor: they are ignored while
// the driver talks to the display.
class ErrorGuard {
public:
    // The handler is one for the whole process, so the previous one is kept to be put back.
    explicit ErrorGuard(Display* display) : m_display(display), m_old(XSetErrorHandler(ignoreXErrors)) {}
    ~ErrorGuard()
    {
        // Errors arrive later than the requests that caused them. The round trip brings them in
        // while they are still ignored; otherwise they would reach the restored handler.
        XSync(m_display, False);
        XSetErrorHandler(m_old);
    }

private:
    Display* m_display;
    int (*m_old)(Display*, XErrorEvent*);
};

// The window's title: the UTF-8 property first, then the older WM_NAME read as Latin-1, or "" when
// neither is there.
QString windowName(Display* display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, netName, 0, 4096, False, utf8, &type, &format, &count, &after, &data)
            == Success
        && data) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(count));
        XFree(data);
        // When the property has another type, the server returns that type and no text, so the
        // older name is tried.
        if (type == utf8)
            return name;
    }
    char* old = nullptr;
    if (XFetchName(display, window, &old) && old) {
        const QString name = QString::fromLatin1(old);
        XFree(old);
        return name;
    }
    return {};
}

// Copies libxdo's result into a vector and frees the list; a failed search gives an empty vector.
std::vector<Window> search(const xdo_t* x, const xdo_search_t& query)
{
    Window* list = nullptr;
    unsigned int count = 0;
    std::vector<Window> out;
    if (xdo_search_windows(x, &query, &list, &count) == XDO_SUCCESS && list) {
        out.assign(list, list + count);
    }
    free(list);
    return out;
}

// Whether a window manager runs that activates windows on request.
bool windowManagerActivates(Display* display)
{
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
    const Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 1024, False, XA_ATOM, &type, &format,
                           &count, &after, &data)
            == Success
        && data) {
        // Xlib hands over 32-bit items as C longs, also where a long has 64 bits, so the data can
        // be read as an array of Atom.
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i)
            found = atoms[i] == active;
        XFree(data);
    }
    return found;
}

// The window that the window manager names as active, or 0 when the property is missing or has
// another form.
Window activeWindowProperty(Display* display)
{
    const Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    Window window = 0;
    if (XGetWindowProperty(display, DefaultRootWindow(display), active, 0, 1, False, XA_WINDOW, &type, &format,
                           &count, &after, &data)
            == Success
        && data) {
        if (count == 1 && format == 32)
            window = *reinterpret_cast<const Window*>(data);
        XFree(data);
    }
    return window;
}

// Whether the keyboard focus is in window or in one of its children.
bool focusInside(Display* display, Window window)
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    const Window root = DefaultRootWindow(display);
    // Toolkits often give the focus to a child window, so the search climbs from the focus through
    // its parents. None and PointerRoot are special values, not windows; the bound of 64 keeps the
    // climb finite.
    for (int depth = 0; focus != None && focus != PointerRoot && depth < 64; ++depth) {
        if (focus == window)
            return true;
        if (focus == root)
            return false;
        Window rootReturn = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, focus, &rootReturn, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        focus = parent;
    }
    return false;
}

} // namespace

XdoWindowDriver::XdoWindowDriver(const QByteArray& display) : m_display(display) {}

XdoWindowDriver::~XdoWindowDriver()
{
    if (m_xdo)
        xdo_free(m_xdo);
}

// Opens the display once. After a failure m_tried makes every later call return false without
// another attempt.
bool XdoWindowDriver::connect()
{
    if (m_xdo)
        return true;
    if (m_tried)
        return false;
    m_tried = true;
    const QByteArray display = m_display.isEmpty() ? qgetenv("DISPLAY") : m_display;
    if (display.isEmpty())
        return false;
    m_xdo = xdo_new(display.constData());
    if (m_xdo)
        m_xdo->quiet = 1;
    return m_xdo != nullptr;
}

bool XdoWindowDriver::available() { return connect(); }

// Needs an open display. With a window manager, both its active window and the real keyboard focus
// must agree; without one, the focus alone decides.
bool XdoWindowDriver::isActive(unsigned long window)
{
    ErrorGuard guard(m_xdo->xdpy);
    if (m_windowManager && activeWindowProperty(m_xdo->xdpy) != window)
        return false;
    return focusInside(m_xdo->xdpy, window);
}

// Waits up to ActivationBoundMs for the window to be active. The gui keeps painting and
// handling its own events meanwhile; user input waits, so no command starts in between.
bool XdoWindowDriver::waitUntilActive(unsigned long window)
{
    QElapsedTimer clock;
    clock.start();
    if (isActive(window))
        return true;
    // Outside the application's own thread, or without an application, there is no gui to keep
    // alive, so plain sleeping between the checks is enough.
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread()) {
        while (clock.elapsed() < ActivationBoundMs) {
            QThread::msleep(PollMs);
            if (isActive(window))
                return true;
        }
        return false;
    }
    bool active = false;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(PollMs);
    // Quits on success or once the bound has passed; active keeps the last answer, which is the
    // result.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        active = isActive(window);
        if (active || clock.elapsed() >= ActivationBoundMs)
            loop.quit();
    });
    poll.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return active;
}

bool XdoWindowDriver::activate(unsigned long window)
{
    // Cleared first, so a failed activation cannot leave an earlier window as the target for keys.
    m_confirmed = 0;
    {
        ErrorGuard guard(m_xdo->xdpy);
        // With a window manager: its own activation (desktop, stacking, focus); it may refuse
        // or defer it. Without one: raise the window and give it the input focus.
        m_windowManager = windowManagerActivates(m_xdo->xdpy);
        if (m_windowManager) {
            if (xdo_activate_window(m_xdo, window) != XDO_SUCCESS)
                return false;
        } else {
            xdo_raise_window(m_xdo, window);
            if (xdo_focus_window(m_xdo, window) != XDO_SUCCESS)
                return false;
        }
    }
    // Counts only once the window really is the active one.
    if (!waitUntilActive(window))
        return false;
    m_confirmed = window;
    return true;
}

// A window with exactly this caption wins over one that merely begins with it, whatever their
// order. For "Notes", the windows "Notes - Editor" and "Notes" lead to the second; without it, the
// first is taken.
bool XdoWindowDriver::activateByCaption(const QString& caption)
{
    m_confirmed = 0;
    if (!connect() || caption.isEmpty())
        return false;
    xdo_search_t query{};
    // The name is a regular expression; "." matches any title that is not empty. The caption is
    // compared below as plain text, so characters such as "(" or "*" in it have no special
    // meaning.
    query.winname = ".";
    query.searchmask = SEARCH_NAME;
    query.require = xdo_search_t::SEARCH_ANY;
    query.max_depth = -1;
    query.only_visible = 1;
    query.searchmask |= SEARCH_ONLYVISIBLE;
    Window prefix = 0;
    Window exact = 0;
    {
        ErrorGuard guard(m_xdo->xdpy);
        for (Window w : search(m_xdo, query)) {
            const QString name = windowName(m_xdo->xdpy, w);
            if (name == caption) {
                exact = w;
                break;
            }
            if (!prefix && name.startsWith(caption))
                prefix = w;
        }
    }
    if (exact)
        return activate(exact);
    return prefix && activate(prefix);
}

bool XdoWindowDriver::activateByProcess(qint64 processId)
{
    m_confirmed = 0;
    // libxdo takes the process id as an int, so anything above 2147483647 is refused before the
    // conversion.
    if (!connect() || processId <= 0 || processId > 0x7fffffff)
        return false;
    xdo_search_t query{};
    query.pid = int(processId);
    query.searchmask = SEARCH_PID | SEARCH_ONLYVISIBLE;
    query.only_visible = 1;
    // Both conditions must hold here: the process id and being visible.
    query.require = xdo_search_t::SEARCH_ALL;
    query.max_depth = -1;
    Window found = 0;
    {
        ErrorGuard guard(m_xdo->xdpy);
        for (Window w : search(m_xdo, query))
            if (!windowName(m_xdo->xdpy, w).isEmpty()) {
                // The first window with a title is taken; one without a title is passed over.
                found = w;
                break;
            }
    }
    return found && activate(found);
}

bool XdoWindowDriver::sendKeys(const KeySequence& keys, bool wait)
{
    if (!connect() || !m_confirmed)
        return false;
    QList<QByteArray> held;  // the keys pressed and not yet released, in the order pressed
    // held is filled even when this returns false. After ALT down and F down with no release, the
    // loop below lets go of F first, then ALT.
    const bool ok = sendKeysHeld(keys, held);
    ErrorGuard guard(m_xdo->xdpy);
    // Whichever way the sequence ended, no key it pressed stays down: a held ALT would turn
    // the user's next typing into shortcuts.
    for (qsizetype i = held.size() - 1; i >= 0; --i)
        xdo_send_keysequence_window_up(m_xdo, CURRENTWINDOW, held[i].constData(), 0);
    // XSync waits until the server has processed the keys; XFlush only sends them off.
    if (wait)
        XSync(m_xdo->xdpy, False);
    else
        XFlush(m_xdo->xdpy);
    return ok;
}

bool XdoWindowDriver::sendKeysHeld(const KeySequence& keys, QList<QByteArray>& held)
{
    bool ok = true;
    for (const KeyAction& k : keys) {
        // XTEST keys go wherever the focus is: each goes only while the activated window
        // still has it, or the rest are dropped.
        if (!isActive(m_confirmed)) {
            // Later calls of sendKeys() fail too, until a window is activated again.
            m_confirmed = 0;
            return false;
        }
        ErrorGuard guard(m_xdo->xdpy);
        const QByteArray key = k.key.toUtf8();
        int rc = XDO_SUCCESS;
        switch (k.kind) {
        case KeyAction::Down:
            // KeyDelay is in microseconds, so 12 ms. The key is noted as held even when the call
            // fails, as part of a combination may be down already.
            rc = xdo_send_keysequence_window_down(m_xdo, CURRENTWINDOW, key.constData(), KeyDelay);
            held.append(key);
            break;
        case KeyAction::Up:
            rc = xdo_send_keysequence_window_up(m_xdo, CURRENTWINDOW, key.constData(), KeyDelay);
            // Removes the latest press of the same name; a release without a press changes nothing
            // in held.
            if (const qsizetype at = held.lastIndexOf(key); at >= 0)
                held.removeAt(at);
            break;
        case KeyAction::Press: rc = xdo_send_keysequence_window(m_xdo, CURRENTWINDOW, key.constData(), KeyDelay); break;
        case KeyAction::Text: rc = xdo_enter_text_window(m_xdo, CURRENTWINDOW, key.constData(), KeyDelay); break;
        }
        // A failed key makes the result false but does not stop the sequence; only a lost focus
        // does.
        ok = ok && rc == XDO_SUCCESS;
    }
    return ok;
}

// In a Wayland session X knows only the windows that use X themselves. Either variable is enough
// to tell such a session.
bool XdoWindowDriver::seesEveryWindow()
{
    return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qgetenv("XDG_SESSION_TYPE").compare("wayland", Qt::CaseInsensitive) != 0;
}

// Brings forward another program's window that shows the page, recognised by its title. Returns
// true only once that window is active.
bool XdoWindowDriver::raisePageWindow(const QString& pageTitle)
{
    if (!connect() || pageTitle.isEmpty())
        return false;
    Display* d = m_xdo->xdpy;
    Window found = 0;
    {
        ErrorGuard guard(d);
        if (!windowManagerActivates(d))
            return false;  // nobody to ask: the window stays where it is
        xdo_search_t query{};
        query.winname = ".";
        query.searchmask = SEARCH_NAME | SEARCH_ONLYVISIBLE;
        query.only_visible = 1;
        query.require = xdo_search_t::SEARCH_ANY;
        query.max_depth = -1;
        // The editor's own windows may carry the page's title as well and must not be chosen.
        const int self = int(getpid());
        for (Window w : search(m_xdo, query)) {
            const QString name = windowName(d, w);
            // The title may be followed by a separator and more text: "Home" matches "Home -
            // Browser" but not "Homepage".
            const bool shows = name == pageTitle
                || (name.startsWith(pageTitle)
                    && (name.mid(pageTitle.size()).startsWith(QLatin1String(" - "))
                        || name.mid(pageTitle.size()).startsWith(QStringLiteral(" \u2014 "))
                        || name.mid(pageTitle.size()).startsWith(QStringLiteral(" \u2013 "))));
            if (shows && xdo_get_pid_window(m_xdo, w) != self) {
                found = w;
                break;
            }
        }
        if (!found)
            return false;
        // The window manager's own activation, asked as a pager would (source 2): it raises the
        // window, switches to its desktop and gives it the focus, or refuses.
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = found;
        e.xclient.message_type = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = 2;
        e.xclient.data.l[1] = CurrentTime;
        // Sent to the root window with these masks, the message reaches the window manager, which
        // listens there, and not the window itself.
        XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
        XFlush(d);
    }
    // Set before the wait, because isActive() reads it and no activate() has run here.
    m_windowManager = true;
    m_confirmed = 0;  // no keys follow a raise
    return waitUntilActive(found);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11windows.h"

#include <QGuiApplication>
#include <X11/Xlib.h>

namespace {

int ignoreErrors(Display*, XErrorEvent*) { return 0; } // a window may vanish while we look

} // namespace

QList<QRect> x11TopLevelWindows()
{
    QList<QRect> out;
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return out;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return out;
    auto* previous = XSetErrorHandler(ignoreErrors);
    Window root = DefaultRootWindow(display), rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // Children of the root come bottom to top; with a window manager they are the frames.
    if (XQueryTree(display, root, &rootReturn, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes a;
            if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable ||
                a.c_class != InputOutput || a.override_redirect)
                continue;
            out.append(QRect(a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width));
        }
        if (children)
            XFree(children);
    }
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return out;
}

/*
 * Finds a window by its title and sends it the message a window manager sends when the close
 * button is pressed. askToClose opens a connection of its own for each call, so it can be called
 * repeatedly until the window shows.
 */
#include "play/XWindows.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>
#include <optional>

namespace play {

namespace {

using Connection = std::unique_ptr<Display, int (*)(Display*)>;

// Searches depth first below the parent and returns the first viewable window with exactly this
// title. A window that has the title but is not mapped yet is passed over, and its children are
// still searched.
std::optional<Window> shownWindow(Display* display, Window parent, const std::string& title)
{
    Window root = 0;
    Window grandparent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &grandparent, &children, &count))
        return std::nullopt;
    // Xlib allocates the list of children; the owner frees it on every return below.
    const std::unique_ptr<Window, int (*)(void*)> owned(children, XFree);
    for (unsigned index = 0; index < count; ++index) {
        const Window child = children[index];
        char* name = nullptr;
        XWindowAttributes attributes{};
        if (XFetchName(display, child, &name) && name) {
            const bool same = title == name;
            XFree(name);
            if (same && XGetWindowAttributes(display, child, &attributes) && attributes.map_state == IsViewable)
                return child;
        }
        if (const auto found = shownWindow(display, child, title))
            return found;
    }
    return std::nullopt;
}

} // namespace

bool askToClose(const std::string& displayName, const std::string& title)
{
    const Connection display(XOpenDisplay(displayName.c_str()), XCloseDisplay);
    if (!display)
        return false;
    const auto window = shownWindow(display.get(), DefaultRootWindow(display.get()), title);
    if (!window)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = *window;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // WM_DELETE_WINDOW inside WM_PROTOCOLS is a request: the program closes its window itself and
    // can exit normally, where killing the client would cut its connection.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display.get(), *window, False, NoEventMask, &event);
    // Pushes the event out and waits until the X server has processed it, before the connection
    // closes.
    XSync(display.get(), False);
    return true;
}

} // namespace play

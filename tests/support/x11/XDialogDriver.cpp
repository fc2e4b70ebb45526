/*
 * Drives X windows of another process for tests through an X11WindowFinder connection. The two
 * wait methods poll windowExists every 20 ms until a deadline. pressKey and requestClose look the
 * window up by title with any class, then send synthetic events and flush them with XSync before
 * returning.
 */
#include "x11/XDialogDriver.h"

#include "uninstall/X11WindowFinder.h"

#include <X11/Xlib.h>

#include <chrono>
#include <thread>

namespace tavlo::test {
namespace {

constexpr auto kPollStep = std::chrono::milliseconds(20);

// The check runs once before the deadline is tested, so a timeout of 0 still checks once. Between
// checks the loop sleeps one 20 ms step.
template <typename Check>
bool waitFor(int timeoutMs, Check check)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (check())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(kPollStep);
    }
}

}  // namespace

XDialogDriver::XDialogDriver(const std::string& displayName)
    : windows_(std::make_unique<X11WindowFinder>(displayName))
{
}

XDialogDriver::~XDialogDriver() = default;

bool XDialogDriver::connected() const
{
    return windows_->connected();
}

bool XDialogDriver::windowExists(const std::string& title, const std::string& className)
{
    return windows_->findWindow(className, title) != None;
}

bool XDialogDriver::waitForWindow(const std::string& title, int timeoutMs)
{
    // Without a connection this fails at once instead of polling until the timeout.
    return connected() && waitFor(timeoutMs, [&] { return windowExists(title); });
}

bool XDialogDriver::waitUntilGone(const std::string& title, int timeoutMs)
{
    return connected() && waitFor(timeoutMs, [&] { return !windowExists(title); });
}

bool XDialogDriver::pressKey(const std::string& title, unsigned long keysym)
{
    Display* display = windows_->display();
    const Window window = windows_->findWindow({}, title);
    // XKeysymToKeycode gives 0 for a keysym that is not on the keyboard, and the same 0 stands for
    // a missing window.
    const KeyCode keycode = window == None ? 0 : XKeysymToKeycode(display, keysym);
    if (keycode == 0)
        return false;
    XEvent event{};
    event.xkey.display = display;
    event.xkey.window = window;
    event.xkey.root = DefaultRootWindow(display);
    event.xkey.subwindow = None;
    event.xkey.time = CurrentTime;
    event.xkey.x = event.xkey.y = 1;
    event.xkey.x_root = event.xkey.y_root = 1;
    event.xkey.same_screen = True;
    event.xkey.keycode = keycode;
    event.type = KeyPress;
    // Press and release are both sent even if the first send fails.
    bool sent = XSendEvent(display, window, True, KeyPressMask, &event) != 0;
    event.type = KeyRelease;
    // `&& sent` keeps a failed press in the result.
    sent = XSendEvent(display, window, True, KeyReleaseMask, &event) != 0 && sent;
    // XSync flushes the events to the server before the caller goes on to wait for an effect.
    XSync(display, False);
    return sent;
}

bool XDialogDriver::requestClose(const std::string& title)
{
    Display* display = windows_->display();
    const Window window = windows_->findWindow({}, title);
    if (window == None)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.display = display;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // l[0] carries the WM_DELETE_WINDOW atom and l[1] a timestamp, the ICCCM layout of a
    // WM_PROTOCOLS message.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // An empty event mask delivers the message to the client that created the window, the way a
    // window manager sends it.
    const bool sent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
    XSync(display, False);
    return sent;
}

}  // namespace tavlo::test

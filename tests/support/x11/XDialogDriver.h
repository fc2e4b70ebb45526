#pragma once

#include <memory>
#include <string>

namespace tavlo {
class X11WindowFinder;
}

namespace tavlo::test {

// Drives another program's dialogs on an X display the way a user would, for tests: finds a
// top-level window by its title, presses keys in it and asks the window manager's way to close
// it. Every wait is bounded.
class XDialogDriver {
public:
    static constexpr int kDefaultTimeoutMs = 20000;

    explicit XDialogDriver(const std::string& displayName);
    ~XDialogDriver();
    XDialogDriver(const XDialogDriver&) = delete;
    XDialogDriver& operator=(const XDialogDriver&) = delete;

    bool connected() const;
    // Whether a window whose WM_NAME or _NET_WM_NAME is exactly `title`, and whose class is
    // `className` when one is given, exists now.
    bool windowExists(const std::string& title, const std::string& className = {});
    bool waitForWindow(const std::string& title, int timeoutMs = kDefaultTimeoutMs);
    bool waitUntilGone(const std::string& title, int timeoutMs = kDefaultTimeoutMs);
    // Sends a press and release of the key (an X keysym, e.g. XK_Return) to the window; false
    // when there is no such window or the key is not on the keyboard.
    bool pressKey(const std::string& title, unsigned long keysym);
    // Asks the window to close as a window manager does (WM_DELETE_WINDOW).
    bool requestClose(const std::string& title);

private:
    std::unique_ptr<X11WindowFinder> windows_;
};

}  // namespace tavlo::test

#pragma once

#include "uninstall/WindowFinder.h"

#include <string>

using Display = struct _XDisplay;

namespace tavlo {

// Looks for windows on an X display: a window matches when its WM_NAME or _NET_WM_NAME is the
// title and the class part of its WM_CLASS is the class name (any class for an empty name). Without a display (none named,
// or it cannot be opened) no window is ever found.
class X11WindowFinder : public WindowFinder {
public:
    // An empty name means no display.
    explicit X11WindowFinder(const std::string& displayName);
    ~X11WindowFinder() override;
    X11WindowFinder(const X11WindowFinder&) = delete;
    X11WindowFinder& operator=(const X11WindowFinder&) = delete;

    bool connected() const { return display_ != nullptr; }
    Display* display() const { return display_; }
    bool windowExists(const std::string& className, const std::string& title) override;
    // The first matching window below the root, or 0.
    unsigned long findWindow(const std::string& className, const std::string& title) const;

private:
    Display* display_ = nullptr;
};

}  // namespace tavlo

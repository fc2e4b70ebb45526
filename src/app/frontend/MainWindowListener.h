#pragma once

#include <string>

namespace tavlo {

// What a front end draws of the main window's own state: the status bar, the title, the
// cursor and the progress window. Each call says that the shown value changed.
class MainWindowListener {
public:
    virtual ~MainWindowListener() = default;
    virtual void statusChanged(const std::string& text) = 0;
    virtual void titleChanged(const std::string& title) = 0;
    virtual void waitCursorChanged(bool wait) = 0;
    // The progress window opened, closed, or changed what it shows.
    virtual void progressChanged() = 0;
    // The advertisement banner shows another bitmap (0: none).
    virtual void bannerChanged(int bitmapId) = 0;
    // The chat controls take input or stop taking it.
    virtual void chatControlsChanged(bool enabled) = 0;
};

}  // namespace tavlo

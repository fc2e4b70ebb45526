#pragma once

#include "platform/Ui.h"

#include <string>

namespace tavlo {

// What the error reporters need the application to do. The reporters decide which text,
// caption and consequence a failure has; the application only carries them out.
class ReporterHost {
public:
    virtual ~ReporterHost() = default;

    // Sets the quitting latch: while it is set a disconnect neither resets the windows nor sends
    // QUIT, and closing the main window saves nothing.
    virtual void setQuitting() = 0;
    // A modal message box.
    virtual void showMessageBox(const std::string& text, const std::string& caption, MessageIcon icon) = 0;
    // Stops the channel-list, advertisement and channel-search timers.
    virtual void stopConnectionTimers() = 0;
    // The connection failed with a socket error the client recovers from (its box is shown):
    // the session ends without QUIT.
    virtual void connectionFailed() = 0;
    // Closes the main window; the process then ends with exitStatus.
    virtual void closeMainWindow(int exitStatus) = 0;
    // Posts a quit message: the run ends with exitCode once the loop gets to it.
    virtual void postQuit(int exitCode) = 0;
};

}  // namespace tavlo

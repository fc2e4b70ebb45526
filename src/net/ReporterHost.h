#pragma once

#include "platform/Ui.h"

#include <string>

namespace tavlo {

// What the error reporters need the application to do. The reporters decide which text,
// caption and consequence a failure has; the application only carries them out.
class ReporterHost {
public:
    virtual ~ReporterHost() = default;

    // Sets the quitting latch: from now on a disconnect neither resets the windows nor sends QUIT.
    virtual void setQuitting() = 0;
    // A modal message box.
    virtual void showMessageBox(const std::string& text, const std::string& caption, MessageIcon icon) = 0;
    // Stops the channel-list, advertisement and channel-search timers.
    virtual void stopConnectionTimers() = 0;
    // The disconnect of the connection life cycle.
    virtual void disconnect() = 0;
    // Closes the main window; the process then ends with exitStatus.
    virtual void closeMainWindow(int exitStatus) = 0;
    // Posts a quit message: the run ends with exitCode once the loop gets to it.
    virtual void postQuit(int exitCode) = 0;
};

}  // namespace tavlo

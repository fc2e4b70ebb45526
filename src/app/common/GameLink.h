#pragma once

#include "platform/EventLoop.h"
#include "platform/LocalLink.h"

#include <string>

namespace tavlo {

// The client's end of the local link for the whole run: its service "TAVLO", on which games
// open their conversation, and the probes for other programs' services.
class GameLink {
public:
    static constexpr const char* kServiceName = "TAVLO";
    static constexpr const char* kTopic = "POKE TOPIC";

    // Registers the service; registered() tells whether that worked.
    explicit GameLink(EventLoop& loop);

    bool registered() const { return registered_; }
    // Another copy of the client serves "TAVLO".
    bool anotherCopyRunning() const { return link_.isServiceRunning(kServiceName); }
    // The game serving `serviceName` ("IRONVALE", ...) runs.
    bool isGameRunning(const std::string& serviceName) const;

    LocalLink& link() { return link_; }

private:
    LocalLink link_;
    bool registered_ = false;
};

}  // namespace tavlo

#pragma once

#include "platform/EventLoop.h"

#include <map>

namespace tavlo {

// The descriptors a loop watches, and one poll(2) round over them.
class DescriptorWatches {
public:
    // A second set() of the same fd replaces the first.
    void set(int fd, unsigned events, EventLoop::WatchCallback callback);
    void remove(int fd);
    bool contains(int fd) const { return watches_.count(fd) != 0; }

    // Waits at most timeoutMs (-1: no limit, 0: not at all) for readiness of the watched
    // descriptors or of wakeFd (when >= 0), then runs the callbacks of the ready watches.
    // Returns whether a callback ran.
    bool wait(Millis timeoutMs, int wakeFd = -1);

private:
    struct Watch {
        unsigned events;
        EventLoop::WatchCallback callback;
    };
    std::map<int, Watch> watches_;
};

}  // namespace tavlo

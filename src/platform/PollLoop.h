#pragma once

#include "platform/EventLoop.h"

#include <map>

namespace tavlo {

// The real-time loop of tavlo-cli, the tools and the integration tests: waits in poll(2) on the
// watched descriptors until the next timer is due.
class PollLoop : public EventLoop {
public:
    PollLoop();
    ~PollLoop() override;

    void watch(int fd, unsigned events, WatchCallback callback) override;
    void unwatch(int fd) override;
    void pump() override;
    void sleep(Millis ms) override;
    Millis now() const override;
    int run() override;

protected:
    void wake() override;

private:
    // Waits at most timeoutMs (-1: no limit) and delivers readiness callbacks.
    void waitOnce(Millis timeoutMs);

    struct Watch {
        unsigned events;
        WatchCallback callback;
    };
    std::map<int, Watch> watches_;
    int wakePipe_[2] = {-1, -1};
};

}  // namespace tavlo

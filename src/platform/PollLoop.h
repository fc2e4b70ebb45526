#pragma once

#include "platform/DescriptorWatches.h"
#include "platform/EventLoop.h"

namespace tavlo {

// The real-time loop of tavlo-cli, the tools and the integration tests: waits in poll(2) on the
// watched descriptors until the next timer is due.
class PollLoop : public EventLoop {
public:
    PollLoop();
    ~PollLoop() override;
    PollLoop(const PollLoop&) = delete;
    PollLoop& operator=(const PollLoop&) = delete;

    void watch(int fd, unsigned events, WatchCallback callback) override;
    void unwatch(int fd) override;
    void pump() override;
    void sleep(Millis ms) override;
    bool pumpUntil(const std::function<bool()>& done, Millis timeoutMs) override;
    Millis now() const override;
    int run() override;

protected:
    void wake() override;

private:
    // Waits at most timeoutMs (-1: no limit) and delivers readiness callbacks.
    void waitOnce(Millis timeoutMs);

    DescriptorWatches watches_;
    // A post or timer change writes one byte here, so a blocked poll(2) returns.
    int wakePipe_[2] = {-1, -1};
    bool wakePending_ = false;
};

}  // namespace tavlo

#pragma once

#include "platform/DescriptorWatches.h"
#include "platform/EventLoop.h"

namespace tavlo {

// The loop of unit tests: its clock moves only through advanceBy(), so a three-minute timer
// runs in microseconds. Watched descriptors are polled without waiting.
class ManualLoop : public EventLoop {
public:
    void watch(int fd, unsigned events, WatchCallback callback) override;
    void unwatch(int fd) override;
    // Handles what is due now: readiness, posted messages, due timers, the idle pass.
    void pump() override;
    // Moves the clock by ms, firing due timers in order as it goes.
    void sleep(Millis ms) override { advanceBy(ms); }
    // Waits in real time, at most timeoutMs, for the watched descriptors; the clock stays put,
    // so only descriptor callbacks and what they post can make done() true.
    bool pumpUntil(const std::function<bool()>& done, Millis timeoutMs) override;
    Millis now() const override { return clock_; }
    // Runs until quit() or until nothing is left to do at the current time.
    int run() override;

    void runUntilIdle();
    void advanceBy(Millis ms);
    bool isWatched(int fd) const { return watches_.contains(fd); }

private:
    // One round over the descriptors and the queue; false when neither had anything.
    bool step();

    DescriptorWatches watches_;
    Millis clock_ = 0;
};

}  // namespace tavlo

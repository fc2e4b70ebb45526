#pragma once

#include <chrono>

namespace chatd {

// A bucket of `lines` tokens refilled evenly over `seconds`; a client that empties it is
// flooding.
class FloodGuard {
public:
    using Clock = std::chrono::steady_clock;

    FloodGuard(int lines, int seconds, Clock::time_point now);

    // Takes one token; false when none is left.
    bool take(Clock::time_point now);

private:
    double capacity_;
    double perSecond_;
    double tokens_;
    Clock::time_point last_;
};

}  // namespace chatd

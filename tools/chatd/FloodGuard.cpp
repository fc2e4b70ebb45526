/*
 * A token bucket: take refills by the time since its last call at lines/seconds tokens per second,
 * never above the full bucket, and spends one token per line.
 */
#include "FloodGuard.h"

#include <algorithm>

namespace chatd {

FloodGuard::FloodGuard(int lines, int seconds, Clock::time_point now)
    : capacity_(lines), perSecond_(static_cast<double>(lines) / seconds), tokens_(lines), last_(now)
{
}

bool FloodGuard::take(Clock::time_point now)
{
    std::chrono::duration<double> elapsed = now - last_;
    last_ = now;
    tokens_ = std::min(capacity_, tokens_ + elapsed.count() * perSecond_);
    if (tokens_ < 1.0)
        return false;
    tokens_ -= 1.0;
    return true;
}

}  // namespace chatd

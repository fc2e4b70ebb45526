/*
 * A loop driven by hand with its own clock. step polls the watched descriptors without blocking
 * and runs due work, and runUntilIdle repeats steps until neither yields anything. pumpUntil
 * blocks on the watches between rounds until the predicate holds or the deadline passes. advanceBy
 * moves the clock forward deadline by deadline, so timers fire in order.
 */
#include "platform/ManualLoop.h"

#include <algorithm>

namespace tavlo {

void ManualLoop::watch(int fd, unsigned events, WatchCallback callback)
{
    watches_.set(fd, events, std::move(callback));
}

void ManualLoop::unwatch(int fd)
{
    watches_.remove(fd);
}

void ManualLoop::pump()
{
    runUntilIdle();
}

bool ManualLoop::step()
{
    const bool io = watches_.wait(0);
    if (io)
        noteActivity();
    const bool work = dispatchDue();
    return io || work;
}

void ManualLoop::runUntilIdle()
{
    while (step()) {
    }
}

int ManualLoop::run()
{
    while (!quitRequested() && step()) {
    }
    return finishRun();
}

bool ManualLoop::pumpUntil(const std::function<bool()>& done, Millis timeoutMs)
{
    // A negative time-out means no deadline; each wait then blocks on the watches with -1.
    const Millis deadline = timeoutMs < 0 ? -1 : steadyNow() + timeoutMs;
    for (;;) {
        runUntilIdle();
        if (done())
            return true;
        Millis wait = -1;
        if (deadline >= 0) {
            wait = deadline - steadyNow();
            // The deadline is checked only after pending work has run and the predicate has
            // failed, so a zero time-out still pumps once.
            if (wait <= 0)
                return false;
        }
        if (watches_.wait(wait))
            noteActivity();
    }
}

void ManualLoop::advanceBy(Millis ms)
{
    // A negative step counts as zero, so the clock never goes back.
    const Millis target = clock_ + std::max<Millis>(ms, 0);
    runUntilIdle();
    for (;;) {
        // E.g. at clock 0, advancing by 100 with timers at 30 and 70 sets the clock to 30, then to
        // 70, running each in turn, and then settles at 100.
        const Millis next = nextDeadline();
        if (next < 0 || next > target)
            break;
        // A handler's nested sleep() may already have carried the clock further.
        clock_ = std::max(clock_, next);
        runUntilIdle();
    }
    clock_ = std::max(clock_, target);
    runUntilIdle();
}

}  // namespace tavlo

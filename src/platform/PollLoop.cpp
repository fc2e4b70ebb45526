/*
 * Runs the event loop in real time on poll(2). Each wait is bounded by the caller's deadline and
 * the next timer, and a self-pipe cuts a blocked wait short when work is posted or a watch
 * changes. Dispatch of posted work and timers comes from the base class through dispatchDue().
 */
#include "platform/PollLoop.h"

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace tavlo {

PollLoop::PollLoop()
{
    if (::pipe2(wakePipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        wakePipe_[0] = wakePipe_[1] = -1;
}

PollLoop::~PollLoop()
{
    for (int fd : wakePipe_)
        if (fd >= 0)
            ::close(fd);
}

void PollLoop::watch(int fd, unsigned events, WatchCallback callback)
{
    watches_.set(fd, events, std::move(callback));
    // Wakes a poll already in progress so it starts again with the new set of watches.
    wake();
}

void PollLoop::unwatch(int fd)
{
    watches_.remove(fd);
}

void PollLoop::pump()
{
    waitOnce(0);
    // Every wait here has a zero timeout, so pump() never blocks; it repeats while dispatchDue()
    // reports work.
    while (dispatchDue())
        waitOnce(0);
}

void PollLoop::sleep(Millis ms)
{
    pumpUntil([] { return false; }, std::max<Millis>(ms, 0));
}

bool PollLoop::pumpUntil(const std::function<bool()>& done, Millis timeoutMs)
{
    // With now() at 1000 and a timeout of 250, the deadline is 1250; a negative timeout means no
    // deadline.
    const Millis deadline = timeoutMs < 0 ? -1 : now() + timeoutMs;
    for (;;) {
        const bool busy = dispatchDue();
        if (done())
            return true;
        Millis wait = -1;
        if (deadline >= 0) {
            wait = deadline - now();
            if (wait <= 0)
                return false;
        }
        const Millis timer = nextDeadline();
        if (timer >= 0) {
            const Millis untilTimer = std::max<Millis>(timer - now(), 0);
            wait = wait < 0 ? untilTimer : std::min(wait, untilTimer);
        }
        // Work just dispatched may have queued more work, so the loop polls without waiting before
        // going round again.
        if (busy)
            wait = 0;
        waitOnce(wait);
    }
}

Millis PollLoop::now() const
{
    return steadyNow();
}

int PollLoop::run()
{
    pumpUntil([this] { return quitRequested(); }, -1);
    return finishRun();
}

void PollLoop::wake()
{
    // At most one byte is outstanding; the write end is nonblocking, so a failed write never
    // stalls the caller.
    if (wakePending_ || wakePipe_[1] < 0)
        return;
    const char byte = 1;
    if (::write(wakePipe_[1], &byte, 1) == 1)
        wakePending_ = true;
}

void PollLoop::waitOnce(Millis timeoutMs)
{
    if (watches_.wait(timeoutMs, wakePipe_[0]))
        noteActivity();
    if (wakePending_) {
        char buffer[64];
        // The read end is nonblocking, so this drains every queued byte and stops when read
        // returns -1 on an empty pipe.
        while (::read(wakePipe_[0], buffer, sizeof buffer) > 0) {
        }
        wakePending_ = false;
    }
}

}  // namespace tavlo

#include "platform/EventLoop.h"

#include <algorithm>
#include <chrono>

namespace tavlo {
namespace {

// Step of the generic pumpUntil() for loops that cannot block on a condition.
constexpr Millis kPumpStepMs = 10;

}  // namespace

Millis steadyNow()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void EventLoop::post(unsigned message, std::uintptr_t wparam, std::intptr_t lparam)
{
    queue_.push_back({message, wparam, lparam});
    wake();
}

void EventLoop::setTimer(int id, Millis interval)
{
    // A zero interval would fire without end at one instant of a virtual clock.
    interval = std::max<Millis>(interval, 1);
    timers_[id] = {interval, now() + interval, ++timerSequence_};
    wake();
}

void EventLoop::killTimer(int id)
{
    timers_.erase(id);
}

bool EventLoop::timerActive(int id) const
{
    return timers_.count(id) != 0;
}

void EventLoop::quit(int code)
{
    quitRequested_ = true;
    exitCode_ = code;
    wake();
}

int EventLoop::finishRun()
{
    quitRequested_ = false;
    return exitCode_;
}

bool EventLoop::pumpUntil(const std::function<bool()>& done, Millis timeoutMs)
{
    const Millis deadline = timeoutMs < 0 ? -1 : now() + timeoutMs;
    for (;;) {
        pump();
        if (done())
            return true;
        if (deadline >= 0 && now() >= deadline)
            return false;
        sleep(deadline < 0 ? kPumpStepMs : std::min(kPumpStepMs, deadline - now()));
    }
}

bool EventLoop::dispatchDue()
{
    bool handled = false;
    // Only what was queued on entry: a handler that keeps posting cannot starve timers and
    // descriptors. Each message leaves the queue before its handler runs, so a nested pump()
    // inside the handler goes on with the next one instead of delivering it again.
    for (std::size_t batch = queue_.size(); batch > 0 && !queue_.empty(); --batch) {
        const Posted posted = queue_.front();
        queue_.pop_front();
        handled = true;
        idlePending_ = true;
        if (messageHandler_) {
            const MessageHandler handler = messageHandler_;
            ++handlerDepth_;
            handler(posted.message, posted.wparam, posted.lparam);
            --handlerDepth_;
        }
    }

    const Millis current = now();
    while (runDueTimer(current))
        handled = true;

    if (queue_.empty() && idlePending_ && handlerDepth_ == 0 && atOutermostLevel()) {
        idlePending_ = false;
        if (idleHandler_) {
            const IdleHandler handler = idleHandler_;
            ++handlerDepth_;
            handler();
            --handlerDepth_;
        }
    }
    return handled || !queue_.empty();
}

bool EventLoop::runDueTimer(Millis current)
{
    auto due = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        if (it->second.due > current)
            continue;
        if (due == timers_.end() || it->second.due < due->second.due
            || (it->second.due == due->second.due && it->second.sequence < due->second.sequence))
            due = it;
    }
    if (due == timers_.end())
        return false;

    // Re-armed before the handler runs, so a nested pump does not fire it again; a timer that
    // fell far behind fires once and then counts from now.
    const int id = due->first;
    Timer& timer = due->second;
    const Millis clock = now();
    timer.due += timer.interval;
    if (timer.due <= clock)
        timer.due = clock + timer.interval;

    idlePending_ = true;
    if (timerHandler_) {
        const TimerHandler handler = timerHandler_;
        ++handlerDepth_;
        handler(id);
        --handlerDepth_;
    }
    return true;
}

Millis EventLoop::nextDeadline() const
{
    Millis next = -1;
    for (const auto& [id, timer] : timers_)
        if (next < 0 || timer.due < next)
            next = timer.due;
    return next;
}

}  // namespace tavlo

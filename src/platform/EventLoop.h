#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>

namespace tavlo {

using Millis = std::int64_t;

// The monotonic clock in milliseconds.
Millis steadyNow();

// Readiness flags for watch().
enum IoEvents : unsigned { IoRead = 1u, IoWrite = 2u, IoHangup = 4u, IoError = 8u };

// The single-threaded loop of the main window: numbered posted messages, numbered repeating
// timers, descriptor readiness and an idle pass. The queue, the timer table and the idle rule
// live here; subclasses only decide how to wait and what time it is.
class EventLoop {
public:
    using MessageHandler = std::function<void(unsigned message, std::uintptr_t wparam, std::intptr_t lparam)>;
    using TimerHandler = std::function<void(int id)>;
    using IdleHandler = std::function<void()>;
    using WatchCallback = std::function<void(int fd, unsigned events)>;

    virtual ~EventLoop() = default;

    void setMessageHandler(MessageHandler handler) { messageHandler_ = std::move(handler); }
    void setTimerHandler(TimerHandler handler) { timerHandler_ = std::move(handler); }
    void setIdleHandler(IdleHandler handler) { idleHandler_ = std::move(handler); }

    void post(unsigned message, std::uintptr_t wparam = 0, std::intptr_t lparam = 0);
    // Starts (or restarts, when the id is already set) a repeating timer; intervals below 1 ms
    // count as 1 ms.
    void setTimer(int id, Millis interval);
    void killTimer(int id);
    bool timerActive(int id) const;

    // Readiness of a descriptor; a second watch of the same fd replaces the first.
    virtual void watch(int fd, unsigned events, WatchCallback callback) = 0;
    virtual void unwatch(int fd) = 0;

    // Handles everything that is ready now without blocking (for waits that keep the window alive).
    virtual void pump() = 0;
    // Pumps until the given time has passed.
    virtual void sleep(Millis ms) = 0;
    // Pumps until done() holds or timeoutMs (-1: no limit) has passed, waiting on the watched
    // descriptors in between; returns done(). This is the wait for a real event (a child
    // process, a peer): the loops that can block on descriptors do so instead of spinning.
    virtual bool pumpUntil(const std::function<bool()>& done, Millis timeoutMs);
    virtual Millis now() const = 0;

    // Runs until quit() and returns its code.
    virtual int run() = 0;
    void quit(int code);
    bool quitRequested() const { return quitRequested_; }
    int exitCode() const { return exitCode_; }

    // Nested loops (a modal box) call this to learn whether work is waiting.
    bool hasPendingMessages() const { return !queue_.empty(); }

protected:
    // Whether the loop waits at its outermost level now. The idle pass runs only there and only
    // while no handler runs: work it starts (a connect, a dialog) must never begin inside a modal
    // box or inside another handler's wait. A loop that nests waits it does not see through
    // dispatchDue() (a toolkit's modal dialogs) says so here.
    virtual bool atOutermostLevel() const { return true; }
    // Delivers posted messages in order, fires due timers (earliest first, ties in order of
    // setting) and runs the idle pass once the queue has emptied after work. Returns whether
    // anything was handled.
    bool dispatchDue();
    // When the next timer falls due, or -1 when no timer is set.
    Millis nextDeadline() const;
    // Subclasses call this when a wake-up is needed (a post while blocked, a timer change).
    virtual void wake() {}
    // A descriptor callback did work: the idle pass is due again once the queue empties.
    void noteActivity() { idlePending_ = true; }
    // Ends run(): clears the quit request so the loop can run again, returns the exit code.
    int finishRun();

private:
    struct Posted {
        unsigned message;
        std::uintptr_t wparam;
        std::intptr_t lparam;
    };
    struct Timer {
        Millis interval;
        Millis due;
        std::uint64_t sequence;
    };

    bool runDueTimer(Millis current);

    MessageHandler messageHandler_;
    TimerHandler timerHandler_;
    IdleHandler idleHandler_;
    std::deque<Posted> queue_;
    std::map<int, Timer> timers_;
    std::uint64_t timerSequence_ = 0;
    bool idlePending_ = true;
    // Message, timer and idle handlers running now; more than none means a nested wait.
    int handlerDepth_ = 0;
    bool quitRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace tavlo

#pragma once

#include "platform/EventLoop.h"

#include <QObject>
#include <QTimer>

#include <map>
#include <memory>

class QSocketNotifier;

namespace tavlo {

// The loop of the desktop program: the base class keeps the queue, the timer table and the
// idle rule; Qt does the waiting. A post wakes Qt with a queued call, one single-shot timer is
// armed for the next deadline, socket notifiers report readiness, and the idle pass runs when
// the dispatcher is about to block. Needs a QCoreApplication (or a subclass) on this thread.
class QtEventLoop : public EventLoop {
public:
    QtEventLoop();
    ~QtEventLoop() override;
    QtEventLoop(const QtEventLoop&) = delete;
    QtEventLoop& operator=(const QtEventLoop&) = delete;

    // Readiness comes as IoRead or IoWrite; a hang-up or error shows as readable.
    void watch(int fd, unsigned events, WatchCallback callback) override;
    void unwatch(int fd) override;
    void pump() override;
    void sleep(Millis ms) override;
    bool pumpUntil(const std::function<bool()>& done, Millis timeoutMs) override;
    Millis now() const override;
    int run() override;

protected:
    void wake() override;
    // Inside a modal dialog's or a wait's own event loop the idle pass waits for the outer one.
    bool atOutermostLevel() const override;

private:
    struct Watch {
        QSocketNotifier* read = nullptr;
        QSocketNotifier* write = nullptr;
    };

    void dispatch();
    // pumpUntil() without the bookkeeping of nested waits.
    bool wait(const std::function<bool()>& done, Millis timeoutMs);
    void armTimer();
    QSocketNotifier* makeNotifier(int fd, bool forWrite, const std::shared_ptr<WatchCallback>& callback);
    static void dispose(Watch& watch);

    // Parent of the notifiers and the timer, and the target of queued wake-ups; destroying it
    // cancels both.
    QObject context_;
    QTimer timer_;
    std::map<int, Watch> watches_;
    bool dispatchQueued_ = false;
    bool running_ = false;
    int waits_ = 0;
};

}  // namespace tavlo

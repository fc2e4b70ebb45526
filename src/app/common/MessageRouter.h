#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace tavlo {

// The main window's private messages and timers, each routed to the feature that registered its
// number. A number nobody registered is ignored.
class MessageRouter {
public:
    using MessageHandler = std::function<void(std::uintptr_t wparam, std::intptr_t lparam)>;
    using TimerHandler = std::function<void()>;

    // A second registration of the same number replaces the first.
    void onMessage(unsigned message, MessageHandler handler) { messages_[message] = std::move(handler); }
    void onTimer(int id, TimerHandler handler) { timers_[id] = std::move(handler); }

    void deliver(unsigned message, std::uintptr_t wparam, std::intptr_t lparam) const;
    void fire(int id) const;

private:
    std::map<unsigned, MessageHandler> messages_;
    std::map<int, TimerHandler> timers_;
};

}  // namespace tavlo

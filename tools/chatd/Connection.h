#pragma once

#include "LineSplitter.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace chatd {

// One client socket: bounded line input, buffered output, and an orderly close that delivers
// the last lines before the socket goes away.
class Connection {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t kMaxPending = 1 << 20;

    Connection(int fd, std::string address);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int fd() const { return fd_; }
    const std::string& address() const { return address_; }
    std::uint64_t userId = 0;

    // Queues one line (CR LF is added). Ignored once closing; a peer that lets more than
    // kMaxPending bytes pile up is marked overflowed.
    void queue(std::string_view line);
    // Reads what is there; finished lines go to lines while open. False on end or error.
    bool receive(std::vector<std::string>& lines);
    int takeOverlong() { return splitter_.takeOverlong(); }
    // Sends what is pending; false on error.
    bool flush();

    // Stop taking lines, send what is queued, then close.
    void finish();
    void abort() { state_ = State::Closed; }
    bool open() const { return state_ == State::Open; }
    bool overflowed() const { return overflowed_; }
    bool wantsWrite() const { return !pending_.empty() && state_ != State::Closed; }
    // Advances an orderly close; true when the connection can be removed.
    bool finished(Clock::time_point now);

private:
    enum class State { Open, Flushing, Draining, Closed };

    int fd_;
    std::string address_;
    LineSplitter splitter_;
    std::string pending_;
    State state_ = State::Open;
    bool overflowed_ = false;
    Clock::time_point drainUntil_{};
};

}  // namespace chatd

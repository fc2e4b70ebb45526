#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace tavlo::bench {

using Deadline = std::chrono::steady_clock::time_point;

// The chat server's side of one loopback connection, as far as a benchmark needs it: writes as
// fast as the socket takes the bytes while it keeps reading what the client sends, so that
// neither side can stall the other.
class FakeChatServer {
public:
    FakeChatServer() = default;
    ~FakeChatServer();
    FakeChatServer(const FakeChatServer&) = delete;
    FakeChatServer& operator=(const FakeChatServer&) = delete;

    // Listens on `host` with a port the system picks.
    bool listen(const std::string& host);
    int port() const { return port_; }
    bool accept(Deadline deadline);

    bool sendAll(std::string_view bytes, Deadline deadline);
    // The next line from the client starting with `prefix` (line end removed); the lines before
    // it are passed over. Empty when it does not come in time or the client closed.
    std::optional<std::string> waitForLine(std::string_view prefix, Deadline deadline);
    // Every line the client sent, for a verbose run.
    void setEcho(bool echo) { echo_ = echo; }

private:
    // One wait for the socket; writes at most one chunk of `pending`. False on failure or end.
    bool pumpOnce(std::string_view& pending, Deadline deadline);
    bool readAvailable();

    int listener_ = -1;
    int peer_ = -1;
    int port_ = 0;
    bool echo_ = false;
    std::string partial_;
    std::deque<std::string> lines_;
};

}  // namespace tavlo::bench

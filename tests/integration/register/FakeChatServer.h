#pragma once

#include <optional>
#include <string>

namespace tavlo::test {

// A listening socket on its own loopback address that answers one request with whatever bytes a
// test gives it, for answers the development server never sends.
class FakeChatServer {
public:
    static constexpr const char* kHost = "127.0.0.5";

    FakeChatServer();
    ~FakeChatServer();
    FakeChatServer(const FakeChatServer&) = delete;
    FakeChatServer& operator=(const FakeChatServer&) = delete;

    bool listening() const { return fd_ >= 0; }
    int port() const { return port_; }
    std::string address() const { return std::string(kHost) + ":" + std::to_string(port_); }

    // Accepts one connection, reads its first line, sends `reply`, ends its own side and reads
    // on until the peer closes. Everything the peer sent; none when nobody connected in time.
    std::optional<std::string> serveOnce(const std::string& reply);
    // Whether a connection waits to be accepted.
    bool connectionPending() const;
    // Stops listening: connects to the port are refused from now on.
    void close();

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace tavlo::test

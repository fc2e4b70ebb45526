#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace chatd::test {

// A bare chat connection for tests: it sends lines as given and splits what arrives on CR LF
// only, as the real client does, so a line ended any other way never matches.
class RawClient {
public:
    static constexpr std::chrono::milliseconds kWait{5000};

    RawClient() = default;
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    // Connects from sourceAddress (so the server sees a known address).
    bool connect(const std::string& host, int port, const std::string& sourceAddress = "127.0.0.1");
    void send(const std::string& line);
    void sendBytes(const std::string& bytes);

    // The next line without its CR LF; none when nothing came in time or the peer closed.
    std::optional<std::string> readLine(std::chrono::milliseconds wait = kWait);
    // Reads until a line starts with prefix and returns it; empty when none came in time.
    std::string waitFor(const std::string& prefix);
    // True when the server closes the connection within the wait (lines before are skipped).
    bool waitForClose();
    // Every byte that arrives until the server closes; none when it does not close in time.
    std::optional<std::string> readToClose();
    // Sends PING with a token and returns every line that arrived before its PONG: proves
    // that nothing else is on its way.
    std::vector<std::string> drain();

    // The client's login burst; with welcome, waits for the end of the message of the day.
    bool login(const std::string& nick, const std::string& encodedPassword = "abcaaaaa", bool welcome = true,
               const std::string& serverPassword = "tavlochatpw");

private:
    bool fill(std::chrono::steady_clock::time_point deadline);

    int fd_ = -1;
    std::string buffer_;
    bool closed_ = false;
    int pings_ = 0;
};

}  // namespace chatd::test

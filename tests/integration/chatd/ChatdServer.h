#pragma once

#include "RawClient.h"

#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace chatd::test {

// Runs tavlo-chatd as a child on its own loopback address and free ports, with a pipe to its
// console and one from its answers; its log goes to a file in the test's folder.
class ChatdServer {
public:
    static constexpr const char* kHost = "127.0.0.2";

    ~ChatdServer();

    // Writes configText (when not empty) next to the log and starts the server with it; true
    // once the server answers on its ports.
    bool start(const std::string& folder, const std::string& configText, const std::vector<std::string>& extra = {});
    // Sends SIGTERM and returns the exit status (-1 when it had to be killed).
    int stop();

    int port() const { return port_; }
    int addressPort() const { return addressPort_; }
    std::unique_ptr<RawClient> connect(const std::string& sourceAddress = "127.0.0.1") const;
    // Connects and logs in; null when the welcome does not come.
    std::unique_ptr<RawClient> loggedIn(const std::string& nick, const std::string& encodedPassword = "abcaaaaa") const;

    void command(const std::string& line);
    std::optional<std::string> answer();
    // Answer lines up to and including the first "ok" or "error" line.
    std::vector<std::string> answers();
    void closeConsole();

private:
    bool launch(const std::string& folder, const std::string& configText, const std::vector<std::string>& extra);
    bool waitUntilReady(const std::string& log);

    pid_t pid_ = -1;
    int console_ = -1;
    int output_ = -1;
    std::string pending_;
    int port_ = 0;
    int addressPort_ = 0;
};

}  // namespace chatd::test

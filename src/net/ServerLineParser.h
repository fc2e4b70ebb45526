#pragma once

#include "net/ServerEvent.h"

#include <functional>
#include <string>
#include <string_view>

namespace tavlo {

class ErrorReporter;
class ServerConnection;

// Turns one line from the chat server into an event and its text. Answers PING itself and
// drops what is never shown: messages of squelched senders and two private message kinds.
class ServerLineParser {
public:
    // Longer command lines are cut to this before parsing.
    static constexpr std::size_t kMaxCommandLine = 2045;
    // Whether a sender is squelched; the user list answers it.
    using SquelchTest = std::function<bool(std::string_view nickname)>;

    explicit ServerLineParser(ErrorReporter& reporter, SquelchTest isSquelched = {});
    void setSquelchTest(SquelchTest isSquelched) { isSquelched_ = std::move(isSquelched); }

    // `connection` (may be null) answers PING. The line is read up to its first NUL byte.
    ServerEvent parseLine(ServerConnection* connection, std::string_view line, std::string& eventText);

private:
    ServerEvent parseCommand(ServerConnection* connection, std::string_view content, std::string& eventText);
    static ServerEvent parseError(std::string_view closing, std::string_view reason);
    ServerEvent parseMessage(std::string_view nick, std::string_view target, std::string_view message,
                             std::string& eventText);
    // A display label from the string table, loaded once; reports and returns null when missing.
    const std::string* label(int id, std::string& cache);

    ErrorReporter& reporter_;
    SquelchTest isSquelched_;
    std::string actionLabel_;
    std::string broadcastLabel_;
    std::string privateLabel_;
    std::string pingWord_;
};

}  // namespace tavlo

#pragma once

#include "net/ServerSettings.h"

#include <string>

namespace tavlo::account {

enum class AccountOutcome {
    Registered,
    Taken,             // 433
    NicknameRejected,  // 432: malformed, reserved or disabled on the server
    Refused,           // 391, with the server's reason
    HostNotFound,
    Unreachable,
    ConnectionLost,
    NoAnswer,
    Garbled,           // a line longer than the protocol allows
    ServerClosed,      // ERROR, with the server's reason
    ServerError,       // any other error numeric, with its text
};

struct AccountAnswer {
    AccountOutcome outcome = AccountOutcome::NoAnswer;
    // The server's reason, control characters replaced by '?'.
    std::string reason;
    // Why the connect failed, in the socket error numbering.
    int socketError = 0;
};

// Asks the chat server for a new account with `REGISTER nickname :password`. The server keeps
// only the encoded form. Every wait is bounded: the connect by the server settings, the answer
// by a fixed time.
AccountAnswer requestAccount(const ServerSettings& server, const std::string& nickname, const std::string& password);

}  // namespace tavlo::account

#pragma once

#include "Outcome.h"
#include "net/ServerSettings.h"

#include <string>

namespace tavlo::account {

// The rules every way of asking goes through, whether the answers come from the command line,
// standard input or the window.

// Trims blanks around the nickname, then checks it against the client's nickname rule.
Outcome checkNickname(std::string& nickname);

// `again`, when the password was asked twice, must repeat it; then the password must be usable.
Outcome checkPassword(const std::string& password, const std::string* again);

// Creates the account on the chat server and stores it for Tavlo. On success the message says
// what was registered (and which stored nickname it replaced).
Outcome createAccount(const ServerSettings& server, const std::string& nickname, const std::string& password);

}  // namespace tavlo::account

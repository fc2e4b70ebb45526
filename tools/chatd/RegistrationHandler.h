#pragma once

#include "Hub.h"

namespace chatd {

// The login lines (CVERS, PASS, NICK, apgar, USER), nickname changes, and REGISTER, which
// creates an account with or without a login.
class RegistrationHandler {
public:
    explicit RegistrationHandler(Hub& hub) : hub_(hub) {}

    void clientVersion(User& user, const ClientMessage& message);
    void password(User& user, const ClientMessage& message);
    void nick(User& user, const ClientMessage& message);
    void accountPassword(User& user, const ClientMessage& message);
    void userLine(User& user, const ClientMessage& message);
    void registerAccount(User& user, const ClientMessage& message);

private:
    // Refuses a nickname with its numeric; true when user may take it.
    bool nickAvailable(User& user, const std::string& nick);
    void completeLogin(User& user);
    void welcome(User& user);

    Hub& hub_;
};

}  // namespace chatd

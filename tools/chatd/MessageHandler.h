#pragma once

#include "Hub.h"

namespace chatd {

// Messages between people: PRIVMSG and NOTICE, HOST, and the AWAY, WHOIS and TIME information.
class MessageHandler {
public:
    static constexpr std::size_t kMaxTargets = 10;

    explicit MessageHandler(Hub& hub) : hub_(hub) {}

    void privateMessage(User& user, const ClientMessage& message);
    void notice(User& user, const ClientMessage& message);
    void hostAddress(User& user, const ClientMessage& message);
    void away(User& user, const ClientMessage& message);
    void whois(User& user, const ClientMessage& message);
    void time(User& user, const ClientMessage& message);

private:
    void deliver(User& user, const ClientMessage& message, bool isNotice);
    void deliverOne(User& user, const std::string& target, const std::string& text, bool isNotice);

    Hub& hub_;
};

}  // namespace chatd

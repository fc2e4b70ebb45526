#pragma once

#include "FloodGuard.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace chatd {

class Connection;

// A person on the server, or a demo bot (which has no connection).
struct User {
    using Clock = std::chrono::steady_clock;

    User(std::uint64_t id, Connection* link, std::string host, const FloodGuard& flood, Clock::time_point now)
        : id(id), link(link), host(std::move(host)), flood(flood), lastHeard(now)
    {
    }

    std::uint64_t id;
    Connection* link;
    std::string host;
    std::string nick;
    std::string userName = "user";
    std::string realName;
    std::string away;
    std::vector<std::string> channels;  // folded names

    // Registration.
    bool passwordGiven = false;
    bool userGiven = false;
    bool registered = false;
    bool refused = false;  // 378 sent: no welcome on this connection
    std::string accountPassword;
    std::string banTime = "0";

    FloodGuard flood;
    Clock::time_point lastHeard;
    bool pingOutstanding = false;
    Clock::time_point pingSent{};

    bool isBot() const { return link == nullptr; }
    std::string prefix() const { return nick + "!" + userName + "@" + host; }
    // The nickname, or "*" before one is accepted.
    std::string name() const { return nick.empty() ? "*" : nick; }
};

}  // namespace chatd

#pragma once

#include <string>

namespace tavlo {

// The command operations the user actions send, for the current channel. False when the line
// could not be sent (the connection has reported it).
class UserActionsSender {
public:
    virtual ~UserActionsSender() = default;
    virtual bool kick(const std::string& nickname) = 0;
    virtual bool kickBan(const std::string& nickname) = 0;
    virtual bool makeOperator(const std::string& nickname) = 0;
};

}  // namespace tavlo

#pragma once

#include "Hub.h"

namespace chatd {

// Chat channel commands: JOIN, PART, TOPIC, NAMES, LIST, KICK and MODE.
class ChannelHandler {
public:
    explicit ChannelHandler(Hub& hub) : hub_(hub) {}

    void join(User& user, const ClientMessage& message);
    void part(User& user, const ClientMessage& message);
    void topic(User& user, const ClientMessage& message);
    void names(User& user, const ClientMessage& message);
    void list(User& user, const ClientMessage& message);
    void kick(User& user, const ClientMessage& message);
    void mode(User& user, const ClientMessage& message);

private:
    void joinOne(User& user, const std::string& name);
    // The channel user is a member of, or none after the matching refusal.
    Channel* memberChannel(User& user, const std::string& name);
    // Whether user is an operator of channel; the refusal is sent when not.
    bool operates(User& user, Channel& channel);
    // The named channel when the user is in it and operates it; the refusal is sent otherwise.
    Channel* operatedChannel(User& user, const std::string& name);

    Hub& hub_;
};

}  // namespace chatd

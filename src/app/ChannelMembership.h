#pragma once

namespace tavlo {

class MainContext;

// Leaving the current channel, and the server's refusal of a join.
class ChannelMembership {
public:
    explicit ChannelMembership(MainContext& context) : context_(context) {}
    // Sends PART (or, after a kick, shows the kick text instead) and resets the channel state.
    void leaveChannel();
    // The server refused the join: the failure line and the same reset, without PART.
    void joinFailed();

private:
    void resetChannel();

    MainContext& context_;
};

}  // namespace tavlo

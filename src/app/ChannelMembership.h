#pragma once

namespace tavlo {

class MainContext;

// Leaving the current channel, the server's refusal of a join, and the rejoin of the saved
// channel once its version check passed.
class ChannelMembership {
public:
    explicit ChannelMembership(MainContext& context) : context_(context) {}
    // Sends PART (or, after a kick, shows the kick text instead) and resets the channel state.
    void leaveChannel();
    // The server refused the join: the failure line and the same reset, without PART.
    void joinFailed();
    // Joins the saved channel: JOINGAME for a listed game channel, JOIN and ADVERTR otherwise.
    void rejoinSavedChannel();

private:
    void resetChannel();

    MainContext& context_;
};

}  // namespace tavlo

#pragma once

#include "CommandDispatcher.h"
#include "Hub.h"

namespace chatd {

// What a demo host creates: its nickname and its game channel with the channel's settings.
struct HostProfile {
    std::string nick;
    std::string channel;
    // JOINGAME's numbers after the name: min max product boardFlag sitePlayers tournament.
    std::string settings;
    std::string topic;
    // The end of the answer to a private message, after "Hi NICK! I host #CHANNEL: ".
    std::string invitation;
};

// A bot user that keeps one game channel open as its creator: it comes back a minute after its
// nickname or channel name was taken or the console removed it. It acts through the same
// commands as everyone else.
class HostSeat {
public:
    using Clock = std::chrono::steady_clock;

    HostSeat(Hub& hub, CommandDispatcher& dispatcher, const HostProfile& profile, Clock::time_point now);

    const HostProfile& profile() const { return profile_; }
    bool is(const User& user) const { return user.id == userId_; }
    User* bot() { return hub_.user(userId_); }
    // The channel while the bot holds it as its creator; otherwise null, and the bot tries to
    // open it again when its retry time has come.
    Channel* keepOpen(Clock::time_point now);
    Channel* channel();
    void act(const std::string& line, Clock::time_point now);
    void answerPrivately(User& from);

private:
    void open(Clock::time_point now);

    Hub& hub_;
    CommandDispatcher& dispatcher_;
    const HostProfile profile_;
    std::uint64_t userId_ = 0;
    Clock::time_point retryAt_;
};

}  // namespace chatd

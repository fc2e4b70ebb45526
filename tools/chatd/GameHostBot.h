#pragma once

#include "HostSeat.h"
#include "LobbyOptions.h"

#include <memory>
#include <random>
#include <vector>

namespace chatd {

// A demo host of a strategy game's channel, so that a demo user can join a game and watch a
// host's lobby at work: each joiner gets the host's full option string, and while someone is
// there the host changes one setting now and then. It ignores the joiners' items and never
// starts the game.
class GameHostBot {
public:
    using Clock = std::chrono::steady_clock;

    GameHostBot(Hub& hub, CommandDispatcher& dispatcher, std::mt19937& random, const HostProfile& profile,
                std::unique_ptr<LobbyOptions> options, Clock::time_point now);

    void tick(Clock::time_point now);
    // Someone joined a game channel; a joiner of ours gets the settings on the next tick.
    void joined(User& user, Channel& channel);
    bool is(const User& user) const { return seat_.is(user); }
    void heard(User& from) { seat_.answerPrivately(from); }

private:
    Hub& hub_;
    HostSeat seat_;
    std::mt19937& random_;
    const std::chrono::seconds changeInterval_;
    std::unique_ptr<LobbyOptions> options_;
    std::vector<std::uint64_t> newcomers_;
    Clock::time_point nextChange_;
};

}  // namespace chatd

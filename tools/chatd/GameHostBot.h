#pragma once

#include "CommandDispatcher.h"
#include "Hub.h"
#include "IronvaleOptions.h"

#include <random>
#include <vector>

namespace chatd {

// Brannoc keeps an Ironvale duel channel open as its host, so that a demo user can join a game
// and watch a host's lobby at work: each joiner gets his full settings, and while someone is
// there he changes one setting now and then. He never starts the game.
class GameHostBot {
public:
    using Clock = std::chrono::steady_clock;

    GameHostBot(Hub& hub, CommandDispatcher& dispatcher, std::mt19937& random, Clock::time_point now);

    void tick(Clock::time_point now);
    // Someone joined a game channel; a joiner of ours gets the settings on the next tick.
    void joined(User& user, Channel& channel);
    bool is(const User& user) const { return user.id == userId_; }
    void heard(User& bot, User& from);

private:
    Channel* hostedChannel();
    void open(Clock::time_point now);
    void act(const std::string& line, Clock::time_point now);

    Hub& hub_;
    CommandDispatcher& dispatcher_;
    std::mt19937& random_;
    const std::chrono::seconds changeInterval_;
    std::uint64_t userId_ = 0;
    IronvaleOptions options_;
    std::vector<std::uint64_t> newcomers_;
    Clock::time_point retryAt_;
    Clock::time_point nextChange_;
};

}  // namespace chatd

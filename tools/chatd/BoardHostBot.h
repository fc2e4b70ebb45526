#pragma once

#include "HostSeat.h"

#include <random>
#include <vector>

namespace chatd {

// A demo host of a Larkspur table. It takes part in the board game's lobby handshake as the
// host: it answers a joiner's join request, replays every other site's players with the
// tokens they hold, tells its house rules and timeout, and grants free tokens. While someone
// is at the table it changes one house rule or the timeout now and then. It never starts.
class BoardHostBot {
public:
    using Clock = std::chrono::steady_clock;

    BoardHostBot(Hub& hub, CommandDispatcher& dispatcher, std::mt19937& random, Clock::time_point now);

    void tick(Clock::time_point now);
    bool is(const User& user) const { return seat_.is(user); }
    void heard(User& from) { seat_.answerPrivately(from); }
    // A gameopt payload from someone, to the bot's channel or to the bot itself.
    void gameOption(User& from, const std::string& text, Clock::time_point now);

private:
    struct Player {
        std::string name;
        int token;
    };
    // One computer at the table: its user and the further players entered there.
    struct Site {
        std::uint64_t userId;
        int ownToken;
        std::vector<Player> further;
    };

    Site& siteOf(std::uint64_t userId);
    void forgetDeparted(Channel& channel);
    bool tokenHeld(int token) const;
    std::string playerList(const Site& site);
    void send(const std::string& target, const char* code, const std::string& value, Clock::time_point now);

    void joinRequest(User& from, Clock::time_point now);
    void playerListReceived(User& from, Channel& channel, const std::vector<std::string>& fields,
                            Clock::time_point now);
    void tokenRequest(User& from, const std::vector<std::string>& fields, Clock::time_point now);
    void changeOne(Clock::time_point now);

    Hub& hub_;
    HostSeat seat_;
    std::mt19937& random_;
    const std::chrono::seconds changeInterval_;
    std::vector<Site> sites_;  // the bot's own first
    std::uint32_t rules_;
    int timeoutIndex_;
    Clock::time_point nextChange_;
};

}  // namespace chatd

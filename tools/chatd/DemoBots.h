#pragma once

#include "BoardHostBot.h"
#include "CommandDispatcher.h"
#include "GameHostBot.h"
#include "Hub.h"

#include <random>
#include <vector>

namespace chatd {

// A few friendly residents of #Lobby for demonstrations: they chat now and then, leave and come
// back, and answer private messages; and a host for each game who keeps a game channel open.
// They act through the same commands as everyone else.
class DemoBots {
public:
    using Clock = std::chrono::steady_clock;

    DemoBots(Hub& hub, CommandDispatcher& dispatcher, Clock::time_point now);

    void tick(Clock::time_point now);
    void heard(User& bot, User& from, const std::string& text);
    void joinedGame(User& user, Channel& channel);
    void gameOption(User& bot, User& from, const std::string& text, Clock::time_point now);

private:
    struct Bot {
        const char* nick;
        std::uint64_t userId = 0;
        bool present = false;
        Clock::time_point returnAt{};
    };

    void arrive(Bot& bot, Clock::time_point now);
    void leave(Bot& bot, Clock::time_point now);
    bool inLobby(const Bot& bot);
    void say(Bot& bot, const std::string& text, Clock::time_point now);
    Clock::time_point after(int minSeconds, int maxSeconds, Clock::time_point now);
    const char* pick(const std::vector<const char*>& lines);

    Hub& hub_;
    CommandDispatcher& dispatcher_;
    std::vector<Bot> bots_;
    std::mt19937 random_;
    std::vector<std::unique_ptr<GameHostBot>> hosts_;
    BoardHostBot boardHost_;
    Clock::time_point nextChat_;
    Clock::time_point nextMove_;
};

}  // namespace chatd

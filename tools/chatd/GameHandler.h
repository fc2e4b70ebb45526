/*
 * Declares the handler for the game-channel commands. It holds only a reference to the hub, so the
 * hub must outlive it; all state lives in the hub's channels and users.
 */
#pragma once

#include "Hub.h"

namespace chatd {

// Game channels and the matchmaking extensions: JOINGAME, gameopt, STARTG, chanchk, verchk,
// ADVERTR and ADVERTC.
class GameHandler {
public:
    explicit GameHandler(Hub& hub) : hub_(hub) {}

    void joinGame(User& user, const ClientMessage& message);
    void gameOptions(User& user, const ClientMessage& message);
    void startGame(User& user, const ClientMessage& message);
    void channelCheck(User& user, const ClientMessage& message);
    void versionCheck(User& user, const ClientMessage& message);
    void advertRequest(User& user, const ClientMessage& message);
    void advertChannel(User& user, const ClientMessage& message);

private:
    // create and enter are the two forms of JOINGAME, and both finish with announce.
    void create(User& user, const ClientMessage& message);
    void enter(User& user, const std::string& name, const std::string& players);
    void announce(User& user, Channel& channel, int players);
    void tellBot(std::uint64_t botId, User& from, const std::string& text);

    Hub& hub_;
};

}  // namespace chatd

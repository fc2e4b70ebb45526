#pragma once

#include "chatui/CreateGameDialog.h"

#include <optional>

namespace tavlo {

class ChannelControl;
struct ClientParts;
class GameChannel;
struct ProductRecord;
class SessionControl;
class VersionCheck;

// Hosting a game channel from the Chat menu: the game's version is checked first (hosting then
// resumes when the answer comes), the creation dialog asks for the channel's details, and on OK
// the channel is created with the user as its host and the host's lobby opens.
class Hosting {
public:
    Hosting(ClientParts& parts, GameChannel& game, ChannelControl& channel, SessionControl& session,
            VersionCheck& versions);

    void hostGame(int gameType);

private:
    // The creation dialogs: the strategy games' and the board game's own; nothing on Cancel.
    std::optional<GameChannelRequest> askStrategyGame(const ProductRecord& game);
    std::optional<GameChannelRequest> askBoardGame();
    // Leaves the current channel and asks the server for the game channel with its topic.
    bool createGameChannel(const GameChannelRequest& request);

    ClientParts& parts_;
    GameChannel& game_;
    ChannelControl& channel_;
    SessionControl& session_;
    VersionCheck& versions_;
};

}  // namespace tavlo

#pragma once

#include <string>

namespace tavlo {

class ChannelState;
struct ClientParts;
class GameControl;
struct GameJoinDecision;
class SessionControl;
class VersionCheck;

// Joining a channel from the Chat menu, the channel list or a rejoin: the name is asked for
// (or taken from the list or the saved channel), the current channel is left, and a game
// channel is joined only with its game installed and its version checked in this run. A game
// channel that cannot be joined is refused before anything is sent.
class ChannelJoin {
public:
    static constexpr int kJoinPromptId = 305;
    static constexpr int kCreatePromptId = 359;

    ChannelJoin(ClientParts& parts, ChannelState& channel, SessionControl& session, GameControl& game,
                VersionCheck& versions);

    // `promptId` titles the name prompt. From a list click nothing is asked: only the one
    // selected channel is joined.
    void joinChannel(int promptId, bool rejoin, bool fromListClick);
    // The join that waited for a version check, or the return to the game channel after a game.
    void rejoinSavedChannel() { joinChannel(kJoinPromptId, true, false); }
    // A join is being decided (its prompt may be open).
    bool inProgress() const { return inProgress_; }

private:
    void joinChatChannel(const std::string& channel);
    void joinGameChannel(const std::string& channel, int gameType, const GameJoinDecision& decision);
    void refuseGameJoin(int messageId, int gameType);

    ClientParts& parts_;
    ChannelState& channel_;
    SessionControl& session_;
    GameControl& game_;
    VersionCheck& versions_;
    bool inProgress_ = false;
};

}  // namespace tavlo

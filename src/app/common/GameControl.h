#pragma once

namespace tavlo {

// What other features ask of the game channel, its lobby and the game cycle.
class GameControl {
public:
    virtual ~GameControl() = default;
    // The current channel is a game channel and its lobby is open.
    virtual bool inGameChannel() const = 0;
    virtual bool startingGame() const = 0;
    virtual bool playing() const = 0;
    // A game creation waits for a version check.
    virtual bool createPending() const = 0;
    // The game of the current game channel, or of the pending version check.
    virtual int currentProduct() const = 0;
    virtual void setCurrentProduct(int product) = 0;
    // The channel search after a game (timer 4) runs.
    virtual bool searchingChannel() const = 0;

    // The board game asks how many players sit at this computer; 0 when cancelled.
    virtual int askJoinPlayers(int product) = 0;
    // The lobby's own user-list entry follows a change of the list.
    virtual void refreshOwnEntry() = 0;
    // The user left the game channel: its lobby closes.
    virtual void channelLeft() = 0;
    // A version check refused the game: nothing waits for it any more.
    virtual void versionRefused() = 0;
    // The game creation that waited for a version check is given up.
    virtual void dropPendingCreate() = 0;
    // The Chat menu's host command of `product`.
    virtual void hostGame(int product) = 0;
    // A version check for hosting passed: hosting the current product goes on.
    virtual void resumeHosting() = 0;
    // The session ended: the lobby closes, the playing state and the channel search end.
    virtual void sessionEnded() = 0;
};

}  // namespace tavlo

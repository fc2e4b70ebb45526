#pragma once

#include "app/common/GameControl.h"
#include "app/game/GamePreferences.h"
#include "app/game/LobbyController.h"
#include "chatui/CreateGameDialog.h"

#include <functional>
#include <string>

namespace tavlo {

struct ClientParts;
class SessionControl;

// The game channel the user is in, with its lobby, and the game cycle's state around it: the
// game being started or played, the creation that waits for a version check, the creation
// request (kept for the return after a game), the product these concern and the lobby settings
// remembered per game.
class GameChannel : public GameControl {
public:
    using HostHandler = std::function<void(int product)>;

    GameChannel(ClientParts& parts, SessionControl& session);

    // GameControl.
    bool inGameChannel() const override { return inGameChannel_; }
    bool startingGame() const override { return startingGame_; }
    bool playing() const override { return playing_; }
    bool createPending() const override { return createPending_; }
    int currentProduct() const override { return currentProduct_; }
    void setCurrentProduct(int product) override { currentProduct_ = product; }
    bool searchingChannel() const override;
    int askJoinPlayers(int product) override;
    void refreshOwnEntry() override;
    void channelLeft() override;
    void versionRefused() override;
    void dropPendingCreate() override { createPending_ = false; }
    void hostGame(int product) override;
    void resumeHosting() override { hostGame(currentProduct_); }
    void sessionEnded() override;

    // The hosting flow serves the Chat menu's host commands and the resumed creation.
    void setHostHandler(HostHandler handler) { host_ = std::move(handler); }
    // Hosting marks the user as in a game channel from its version check on; a cancelled
    // creation takes the mark back.
    void markInGameChannel(bool in) { inGameChannel_ = in; }
    void setCreatePending(bool pending) { createPending_ = pending; }
    // The creation request the server was sent.
    void saveGame(const GameChannelRequest& request) { savedGame_ = request; }
    const GameChannelRequest& savedGame() const { return savedGame_; }

    LobbyController& lobby() { return lobby_; }
    GamePreferences& preferences() { return preferences_; }
    // The user's own JOINGAME arrived: the joiner panel of `product` opens.
    void openJoinerPanel(int product, bool tournament);
    // The server started the game: the lobby's string is kept and nothing changes any more.
    // Launching the game comes with the game cycle.
    void gameStarting();

private:
    ClientParts& parts_;
    GamePreferences preferences_;
    LobbyController lobby_;
    HostHandler host_;
    GameChannelRequest savedGame_;
    bool inGameChannel_ = false;
    bool startingGame_ = false;
    bool playing_ = false;
    bool createPending_ = false;
    int currentProduct_ = 0;
};

}  // namespace tavlo

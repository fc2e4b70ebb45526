#pragma once

#include "app/common/GameControl.h"

#include <string>

namespace tavlo {

struct ClientParts;
class LobbyPanels;

// The game channel the user is in, with its open lobby, and the game cycle's state around it:
// the game being started or played, the creation that waits for a version check, and the
// product these concern.
class GameChannel : public GameControl {
public:
    GameChannel(ClientParts& parts, LobbyPanels& lobby);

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
    void hostGame() override;
    void sessionEnded() override;

    LobbyPanels& lobby() { return lobby_; }
    // The user's own JOINGAME arrived: the joiner panel of `product` opens.
    void openJoinerPanel(int product, const std::string& nickname, int tournament);

private:
    ClientParts& parts_;
    LobbyPanels& lobby_;
    bool inGameChannel_ = false;
    bool startingGame_ = false;
    bool playing_ = false;
    bool createPending_ = false;
    int currentProduct_ = 0;
};

}  // namespace tavlo

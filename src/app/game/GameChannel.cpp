#include "app/game/GameChannel.h"

#include "app/common/AppMessages.h"
#include "app/common/ClientParts.h"
#include "app/frontend/LobbyPanels.h"
#include "platform/EventLoop.h"

namespace tavlo {

GameChannel::GameChannel(ClientParts& parts, LobbyPanels& lobby) : parts_(parts), lobby_(lobby) {}

bool GameChannel::searchingChannel() const { return parts_.loop.timerActive(kChannelSearchTimer); }

int GameChannel::askJoinPlayers(int product) { return lobby_.askJoinPlayers(product); }

void GameChannel::refreshOwnEntry()
{
    if (inGameChannel_)
        lobby_.refreshOwnEntry();
}

void GameChannel::openJoinerPanel(int product, const std::string& nickname, int tournament)
{
    inGameChannel_ = true;
    lobby_.openJoinerPanel(product, nickname, tournament);
}

void GameChannel::channelLeft()
{
    if (!inGameChannel_)
        return;
    lobby_.closeLobby();
    inGameChannel_ = false;
}

void GameChannel::versionRefused() { inGameChannel_ = false; }

void GameChannel::hostGame() { lobby_.hostGame(currentProduct_); }

void GameChannel::sessionEnded()
{
    channelLeft();
    if (playing_)
        parts_.loop.killTimer(kGameProbeTimer);
    parts_.loop.killTimer(kChannelSearchTimer);
    playing_ = false;
    startingGame_ = false;
    createPending_ = false;
}

}  // namespace tavlo

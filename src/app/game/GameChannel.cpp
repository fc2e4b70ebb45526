/*
 * Holds the user's game-channel flags and the lobby controller, and clears them as the channel or
 * the session ends. Hosting goes to the handler the hosting flow sets, and the join prompt runs
 * the board game's join dialog through the front end.
 */
#include "app/game/GameChannel.h"

#include "app/common/AppMessages.h"
#include "app/common/ClientParts.h"
#include "app/frontend/AppServices.h"
#include "app/frontend/DialogRunner.h"
#include "app/frontend/WindowChrome.h"
#include "lobby/larkspur/LarkspurJoinDialog.h"
#include "platform/EventLoop.h"

namespace tavlo {

GameChannel::GameChannel(ClientParts& parts, SessionControl& session)
    : parts_(parts), lobby_(parts, session, preferences_)
{
}

bool GameChannel::searchingChannel() const { return parts_.loop.timerActive(kChannelSearchTimer); }

int GameChannel::askJoinPlayers(int)
{
    LarkspurJoinDialog dialog;
    // The product is not used; a cancelled dialog gives 0 players.
    return parts_.services.dialogs.runLarkspurJoinDialog(dialog) ? dialog.players() : 0;
}

void GameChannel::refreshOwnEntry()
{
    if (inGameChannel_)
        lobby_.refreshOwnEntry();
}

void GameChannel::openJoinerPanel(int product, bool tournament)
{
    inGameChannel_ = true;
    lobby_.openJoinerPanel(product, tournament);
}

void GameChannel::gameStarting()
{
    lobby_.gameStarting();
}

void GameChannel::channelLeft()
{
    // Not in a game channel: the lobby and the chat controls are left as they are.
    if (!inGameChannel_)
        return;
    lobby_.close();
    inGameChannel_ = false;
    // Chat controls stopped while a game was being started take input again.
    parts_.chrome.setChatControlsEnabled(true);
}

void GameChannel::versionRefused() { inGameChannel_ = false; }

void GameChannel::hostGame(int product)
{
    // Without a host handler nothing happens.
    if (host_)
        host_(product);
}

void GameChannel::sessionEnded()
{
    channelLeft();
    // The probe timer is killed only while playing; the search timer always.
    if (playing_)
        parts_.loop.killTimer(kGameProbeTimer);
    parts_.loop.killTimer(kChannelSearchTimer);
    playing_ = false;
    startingGame_ = false;
    // savedGame_ and currentProduct_ are left as they are.
    createPending_ = false;
}

}  // namespace tavlo

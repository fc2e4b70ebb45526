/*
 * Ends membership of the current channel, either because the user leaves or because the server
 * refused a join. Both paths stop advertising and share resetChannel, which clears the
 * connection's channel and topic, the channel flags, the user list and any open game lobby.
 */
#include "app/ChannelMembership.h"

#include "app/LobbyPanels.h"
#include "app/MainContext.h"

namespace tavlo {

void ChannelMembership::leaveChannel()
{
    ServerConnection* connection = context_.connection();
    // The name is copied before resetChannel clears it, so the left line can still name the
    // channel.
    const std::string channel = context_.currentChannel();
    context_.channelView().resume();
    context_.listTimers().stopAdvertising();
    if (context_.state.kickedOut)
        context_.channelView().info().kicked();
    else if (connection)
        connection->part();
    context_.channelView().info().left(channel);
    resetChannel();
}

void ChannelMembership::joinFailed()
{
    context_.channelView().info().joinFailed(context_.currentChannel());
    context_.state.joinPending = false;
    context_.listTimers().stopAdvertising();
    resetChannel();
}

void ChannelMembership::resetChannel()
{
    AppState& state = context_.state;
    if (ServerConnection* connection = context_.connection()) {
        connection->setChannel("");
        connection->setTopic("");
    }
    state.inChannel = false;
    state.iAmOperator = false;
    state.kickedOut = false;
    context_.refreshTitle();
    context_.users().clear(false);
    // The lobby is closed only when a game channel was open, and the flag is cleared afterwards.
    if (state.inGameChannel) {
        context_.lobby().closeLobby();
        state.inGameChannel = false;
    }
}

}  // namespace tavlo

#include "app/ChannelMembership.h"

#include "app/LobbyPanels.h"
#include "app/MainContext.h"
#include "chatui/NameKey.h"

namespace tavlo {
namespace {

constexpr int kAlreadyInChannelId = 352;
constexpr int kErrorCaptionId = 302;

}  // namespace

void ChannelMembership::leaveChannel()
{
    ServerConnection* connection = context_.connection();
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
    context_.listTimers().stopAdvertising();
    resetChannel();
}

void ChannelMembership::rejoinSavedChannel()
{
    ServerConnection* connection = context_.connection();
    AppState& state = context_.state;
    if (!connection || state.savedChannel.empty())
        return;
    context_.channelView().resume();
    std::string name = state.savedChannel;
    if (name.front() != '#')
        name.insert(name.begin(), '#');
    if (state.inChannel) {
        if (equalsIgnoringCase(name, context_.currentChannel())) {
            context_.showMessage(kAlreadyInChannelId, kErrorCaptionId);
            return;
        }
        leaveChannel();
    }
    // The version check that led here has passed, so a game channel is joined at once.
    const ChannelEntry* entry = context_.channels().find(name);
    bool sent = false;
    if (entry && entry->isGameChannel) {
        state.currentProduct = entry->gameType;
        sent = connection->joinGame(name.c_str(), 1);
    } else {
        sent = connection->join(name.c_str()) && connection->advertiseRequest(name.c_str());
    }
    if (!sent)
        return;
    connection->setChannel(name);
    state.inChannel = true;
    context_.channelView().info().joined(name);
    context_.refreshTitle();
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
    if (state.inGameChannel) {
        context_.lobby().closeLobby();
        state.inGameChannel = false;
    }
}

}  // namespace tavlo

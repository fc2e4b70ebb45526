/*
 * Turns a join request into a chat-channel join, a game-channel join, a refusal message or a
 * deferred version check. joinChannel runs the join prompt, leaves any current channel, and picks
 * the path by looking up the chosen channel's list entry. Game channels go through decideGameJoin,
 * which refuses, saves the channel and game in AppState while a version check is requested, or
 * lets the JOIN go ahead. Both join paths end in entered, which sets inChannel, logs the join and
 * refreshes the title. inProgress_ stops a nested join while the prompt runs.
 */
#include "app/ChannelJoin.h"

#include "app/LobbyPanels.h"
#include "app/MainContext.h"
#include "chatui/GameJoinRules.h"
#include "chatui/JoinPrompt.h"
#include "platform/TextBounds.h"
#include "platform/StringTable.h"

#include <algorithm>

namespace tavlo {
namespace {

constexpr int kGameNotInstalledId = 498;

// True when at least one installed product record has a game SKU; decideGameJoin takes this as one
// of its inputs.
bool anyGameInstalled(const InstalledProducts& products)
{
    return std::any_of(products.records().begin(), products.records().end(),
                       [](const ProductRecord& record) { return isGameSku(record.sku); });
}

}  // namespace

void ChannelJoin::joinChannel(int promptId, bool rejoin, bool fromListClick)
{
    // The prompt keeps the loop running; a second join must not start inside it.
    if (inProgress_ || !context_.connection())
        return;
    inProgress_ = true;
    AppState& state = context_.state;
    context_.channelView().resume();
    JoinPrompt prompt(context_.ui(), context_.errors());
    const JoinChoice choice =
        prompt.choose(promptId, rejoin, state.savedChannel, context_.channels().selectedChannels(), fromListClick,
                      state.inChannel ? context_.currentChannel() : std::string());
    // The list selection is cleared whenever the prompt asks for it, even when the join does not
    // go ahead.
    if (choice.clearListSelection)
        context_.channels().clearSelection();
    // The connection may have gone while the prompt was open.
    if (choice.proceed && context_.connection()) {
        // The old channel is left and reset before the new join is sent, so the channel flags,
        // user list and lobby start empty.
        if (state.inChannel)
            context_.membership().leaveChannel();
        // A channel missing from the list (find returns null) is joined as a plain chat channel.
        const ChannelEntry* entry = context_.channels().find(choice.channel);
        if (entry && entry->isGameChannel)
            joinGameChannel(choice.channel, entry->gameType, entry->gameFlags);
        else
            joinChatChannel(choice.channel);
    }
    inProgress_ = false;
}

void ChannelJoin::joinChatChannel(const std::string& channel)
{
    ServerConnection* connection = context_.connection();
    // Each send that fails ends the join without entering. The connection's channel is set only
    // after JOIN was sent, and the channel is entered only after the advertise request was also
    // sent.
    if (!connection->join(channel.c_str()))
        return;
    connection->setChannel(channel);
    if (!connection->advertiseRequest(channel.c_str()))
        return;
    entered(channel);
}

void ChannelJoin::joinGameChannel(const std::string& channel, int gameType, int gameFlags)
{
    AppState& state = context_.state;
    ProductRecord* installed = context_.products().find(gameType);
    const GameJoinDecision decision = decideGameJoin(gameType, gameFlags, anyGameInstalled(context_.products()),
                                                     context_.knownGames().find(gameType) != nullptr, installed);
    switch (decision.step) {
    case GameJoinStep::Refuse:
        refuseGameJoin(decision.messageId, gameType);
        return;
    // The join is deferred: the channel and game are saved so that the version reply can pick them
    // up, and joinPending records whether the check request was sent.
    case GameJoinStep::CheckVersion:
        state.savedChannel = channel;
        state.currentProduct = gameType;
        state.joinPending = context_.versionCheck().requestCheck(*installed);
        return;
    case GameJoinStep::Join:
        break;
    }
    installed->versionConfirmed = false;
    state.currentProduct = gameType;
    // The lobby asks for the number of local players only when the decision calls for it. Zero or
    // less ends the join, with currentProduct already set.
    const int players = decision.askLocalPlayers ? context_.lobby().askJoinPlayers(gameType) : 1;
    if (players <= 0)
        return;
    ServerConnection* connection = context_.connection();
    if (!connection || !connection->joinGame(channel.c_str(), players))
        return;
    connection->setChannel(channel);
    entered(channel);
}

void ChannelJoin::refuseGameJoin(int messageId, int gameType)
{
    // Only text 498 takes the game's display name. Any other refusal id is shown as it stands.
    if (messageId != kGameNotInstalledId) {
        context_.showMessage(messageId, StringId::ErrorCaption);
        return;
    }
    const ProductRecord* game = context_.knownGames().find(gameType);
    std::string format;
    if (!game || !loadString(messageId, format)) {
        context_.messages().stringResourcesMissing();
        return;
    }
    char text[kMaxStringLength * 2];
    // The display name fills two format fields.
    formatBounded(text, sizeof text, format.c_str(), game->displayName.c_str(), game->displayName.c_str());
    context_.showMessageText(text, StringId::ErrorCaption);
}

// Shared end of both join paths.
void ChannelJoin::entered(const std::string& channel)
{
    context_.state.inChannel = true;
    context_.channelView().info().joined(channel);
    context_.refreshTitle();
}

}  // namespace tavlo

/*
 * Decides and performs a channel join. joinChannel gets a name from the prompt and looks it up in
 * the channel list. A game channel passes through decideGameJoin and is either refused with a
 * message or joined by joinGameChannel after the current channel is left; any other name leaves
 * the current channel and joins as chat. joinGameChannel may instead save the channel and request
 * a version check, and the join then resumes through the rejoin handler registered with
 * ChannelState.
 */
#include "app/channel/ChannelJoin.h"

#include "app/channel/ChannelState.h"
#include "app/common/ClientParts.h"
#include "app/common/GameControl.h"
#include "app/common/SessionControl.h"
#include "app/frontend/MessageOperations.h"
#include "chatui/ChannelList.h"
#include "chatui/ChannelView.h"
#include "chatui/GameJoinRules.h"
#include "chatui/JoinPrompt.h"
#include "net/ErrorReporter.h"
#include "net/ServerConnection.h"
#include "update/InstalledProducts.h"
#include "update/KnownGames.h"
#include "update/VersionCheck.h"

#include <algorithm>

namespace tavlo {
namespace {

constexpr int kGameNotInstalledId = 498;

// Tells decideGameJoin whether any game at all is installed, apart from whether this particular
// game type is known and installed.
bool anyGameInstalled(const InstalledProducts& products)
{
    return std::any_of(products.records().begin(), products.records().end(),
                       [](const ProductRecord& record) { return isGameSku(record.sku); });
}

}  // namespace

ChannelJoin::ChannelJoin(ClientParts& parts, ChannelState& channel, SessionControl& session, GameControl& game,
                         VersionCheck& versions)
    : parts_(parts), channel_(channel), session_(session), game_(game), versions_(versions)
{
    // The version reply reaches rejoinSavedChannel through this handler; the lambda holds this
    // object, so ChannelState must not call it after this object is gone.
    channel_.setRejoin([this] { rejoinSavedChannel(); });
}

void ChannelJoin::joinChannel(int promptId, bool rejoin, bool fromListClick)
{
    // The prompt keeps the loop running; a second join must not start inside it.
    if (inProgress_ || !session_.connection())
        return;
    inProgress_ = true;
    parts_.view.resume();
    JoinPrompt prompt(parts_.ui, parts_.errors);
    const JoinChoice choice =
        prompt.choose(promptId, rejoin, channel_.savedChannel(), parts_.channels.selectedChannels(), fromListClick,
                      channel_.inChannel() ? session_.currentChannel() : std::string());
    if (choice.clearListSelection)
        parts_.channels.clearSelection();
    // The connection may have gone while the prompt was open.
    if (choice.proceed && session_.connection()) {
        // A name not found in the list takes the chat path below.
        const ChannelEntry* entry = parts_.channels.find(choice.channel);
        if (entry && entry->isGameChannel) {
            const int gameType = entry->gameType;
            const GameJoinDecision decision =
                decideGameJoin(gameType, entry->gameFlags, anyGameInstalled(parts_.products),
                               parts_.knownGames.find(gameType) != nullptr, parts_.products.find(gameType));
            // A refusal comes before any leave, so the user stays in the current channel.
            if (decision.step == GameJoinStep::Refuse) {
                refuseGameJoin(decision.messageId, gameType);
            } else {
                if (channel_.inChannel())
                    channel_.leaveChannel();
                joinGameChannel(choice.channel, gameType, decision);
            }
        } else {
            if (channel_.inChannel())
                channel_.leaveChannel();
            joinChatChannel(choice.channel);
        }
    }
    inProgress_ = false;
}

void ChannelJoin::joinChatChannel(const std::string& channel)
{
    ServerConnection* connection = session_.connection();
    // entered runs only after both the JOIN and the advertisement request succeed; any earlier
    // failure returns before it.
    if (!connection || !connection->join(channel.c_str()))
        return;
    connection->setChannel(channel);
    if (!connection->advertiseRequest(channel.c_str()))
        return;
    channel_.entered(channel);
}

void ChannelJoin::joinGameChannel(const std::string& channel, int gameType, const GameJoinDecision& decision)
{
    ProductRecord* installed = parts_.products.find(gameType);
    if (!installed)
        return;
    // The join waits here: the channel is saved, the product is set and joinPending records
    // whether the check request went out, for the version reply to act on later.
    if (decision.step == GameJoinStep::CheckVersion) {
        channel_.saveChannel(channel);
        game_.setCurrentProduct(gameType);
        channel_.setJoinPending(versions_.requestCheck(*installed));
        return;
    }
    installed->versionConfirmed = false;
    game_.setCurrentProduct(gameType);
    // The player count is asked only when the decision calls for it; a count of zero or less ends
    // the join without sending anything.
    const int players = decision.askLocalPlayers ? game_.askJoinPlayers(gameType) : 1;
    if (players <= 0)
        return;
    ServerConnection* connection = session_.connection();
    if (!connection || !connection->joinGame(channel.c_str(), players))
        return;
    connection->setChannel(channel);
    channel_.entered(channel);
}

void ChannelJoin::refuseGameJoin(int messageId, int gameType)
{
    // Only kGameNotInstalledId is formatted with the game's name; every other refusal shows its
    // message as it stands.
    if (messageId != kGameNotInstalledId) {
        parts_.messages.showMessage(messageId, StringId::ErrorCaption);
        return;
    }
    const ProductRecord* game = parts_.knownGames.find(gameType);
    if (!game) {
        parts_.messages.stringResourcesMissing();
        return;
    }
    std::string text;
    // The display name is passed for both format arguments; nothing is shown when formatting
    // fails.
    if (parts_.messages.formatText(messageId, text, game->displayName.c_str(), game->displayName.c_str()))
        parts_.messages.showMessageText(text, StringId::ErrorCaption);
}

}  // namespace tavlo

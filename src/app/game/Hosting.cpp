/*
 * Drives hosting of a game channel. The constructor registers hostGame as GameChannel's host
 * handler. hostGame clears the saved game and requires the product to be both installed and known.
 * While the version is unconfirmed, it starts a check and leaves creation pending. Once the
 * version is confirmed, it asks for the channel's details through the game's dialog, creates the
 * channel on the server and opens the host lobby. Every failure after the in-game-channel mark is
 * set clears that mark again.
 */
#include "app/game/Hosting.h"

#include "app/common/ChannelControl.h"
#include "app/common/ClientParts.h"
#include "app/common/SessionControl.h"
#include "app/frontend/AppServices.h"
#include "app/frontend/DialogRunner.h"
#include "app/frontend/MessageOperations.h"
#include "app/game/GameChannel.h"
#include "chatui/ChannelView.h"
#include "chatui/CreateGameDialog.h"
#include "lobby/larkspur/LarkspurCreateDialog.h"
#include "net/ErrorReporter.h"
#include "net/ServerConnection.h"
#include "update/InstalledProducts.h"
#include "update/KnownGames.h"
#include "platform/TextBounds.h"
#include "update/ProductRecord.h"
#include "update/VersionCheck.h"

namespace tavlo {

Hosting::Hosting(ClientParts& parts, GameChannel& game, ChannelControl& channel, SessionControl& session,
                 VersionCheck& versions)
    : parts_(parts), game_(game), channel_(channel), session_(session), versions_(versions)
{
    // The lambda captures this, so a Hosting must outlive GameChannel's use of the handler.
    game_.setHostHandler([this](int gameType) { hostGame(gameType); });
}

void Hosting::hostGame(int gameType)
{
    parts_.view.resume();
    // The saved request is cleared first, so any early return leaves no earlier game saved.
    game_.saveGame({});
    game_.setCurrentProduct(gameType);
    ProductRecord* installed = parts_.products.find(gameType);
    const ProductRecord* known = parts_.knownGames.find(gameType);
    if (!installed || !known)
        return;
    // The user counts as in a game channel from here on, also while the version is checked.
    game_.markInGameChannel(true);
    // Creation is pending only when a check was started; when no check could start, the user is no
    // longer counted as in a game channel.
    if (!installed->versionConfirmed) {
        game_.setCreatePending(versions_.requestCheck(*installed));
        if (!game_.createPending())
            game_.markInGameChannel(false);
        return;
    }
    game_.setCreatePending(false);
    // The confirmation is used up here, so the next hosting of this game checks the version again.
    installed->versionConfirmed = false;
    const std::optional<GameChannelRequest> request =
        gameType == ProductSku::Larkspur ? askBoardGame() : askStrategyGame(*known);
    if (!request) {
        game_.markInGameChannel(false);
        return;
    }
    channel_.setOperator(true);
    if (!createGameChannel(*request)) {
        game_.markInGameChannel(false);
        return;
    }
    // The request is saved and the host lobby opened only after the server accepted the creation.
    game_.saveGame(*request);
    game_.lobby().openHostPanel(gameType, request->tournament != 0);
}

std::optional<GameChannelRequest> Hosting::askStrategyGame(const ProductRecord& game)
{
    // The dialog reports its own errors through this callback as message boxes with the error
    // caption.
    CreateGameDialog dialog(game.sku, game.displayName, session_.nickname(), game.minPlayers, game.maxPlayers,
                            [this](int textId) { parts_.messages.showMessage(textId, StringId::ErrorCaption); });
    if (!dialog.valid()) {
        parts_.messages.stringResourcesMissing();
        return std::nullopt;
    }
    // The dialog runs through the held path so that server lines wait; a result of 0, meaning
    // Cancel, gives no request.
    if (!parts_.messages.runHeld([&] { return parts_.services.dialogs.runCreateGameDialog(dialog) ? 1 : 0; }))
        return std::nullopt;
    return dialog.request();
}

std::optional<GameChannelRequest> Hosting::askBoardGame()
{
    LarkspurCreateDialog dialog(session_.nickname());
    if (!parts_.messages.runHeld([&] { return parts_.services.dialogs.runLarkspurCreateDialog(dialog) ? 1 : 0; }))
        return std::nullopt;
    const LarkspurChannelRequest chosen = dialog.request();
    GameChannelRequest request;
    // Only the channel name is bounded, to kNameLimit; the tournament choice becomes 1 or 0.
    request.channelName = boundedText(chosen.channelName, GameChannelRequest::kNameLimit);
    request.description = chosen.topic;
    request.minPlayers = chosen.minPlayers;
    request.maxPlayers = chosen.maxPlayers;
    request.gameType = ProductSku::Larkspur;
    request.sitePlayers = chosen.sitePlayers;
    request.tournament = chosen.tournament ? 1 : 0;
    return request;
}

bool Hosting::createGameChannel(const GameChannelRequest& request)
{
    // The current channel is left even if the connection is missing or the creation fails later.
    if (channel_.inChannel())
        channel_.leaveChannel();
    ServerConnection* connection = session_.connection();
    if (!connection)
        return false;
    // Example: "games" becomes "#games", while "#games" is kept as it is.
    const std::string name = request.channelName.starts_with('#') ? request.channelName : "#" + request.channelName;
    if (!connection->createGame(name.c_str(), request.minPlayers, request.maxPlayers, request.gameType,
                                request.sitePlayers, request.tournament, request.description.c_str()))
        return false;
    connection->setChannel(name);
    connection->setTopic(request.description);
    channel_.entered(name);
    return true;
}

}  // namespace tavlo

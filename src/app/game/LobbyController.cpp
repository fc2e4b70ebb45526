/*
 * Owns the lobby panel of the current game channel: at most one of the six panel pointers is set,
 * and product_ marks which game is open. Opening a host or joiner panel first closes any open
 * panel, makes the panel for the product, tells the views through changed, and then opens the
 * panel with the saved host or client string from GamePreferences; gameStarting writes the panel's
 * full string back. Server events reach the open panel through visitOpen. The panels are built
 * with this object as their LarkspurHost, so their outgoing options, start requests, user-list
 * changes and boxes go through the session's connection and the client's parts.
 */
#include "app/game/LobbyController.h"

#include "app/common/ClientParts.h"
#include "app/common/SessionControl.h"
#include "app/frontend/LobbyViews.h"
#include "app/frontend/MessageOperations.h"
#include "app/frontend/WindowChrome.h"
#include "app/game/GamePreferences.h"
#include "chatui/UserList.h"
#include "net/ServerConnection.h"
#include "platform/Paths.h"
#include "update/InstalledProducts.h"
#include "update/ProductRecord.h"

namespace tavlo {

LobbyController::LobbyController(ClientParts& parts, SessionControl& session, GamePreferences& preferences)
    : parts_(parts), session_(session), preferences_(preferences)
{
}

LobbyController::~LobbyController() = default;

// Only the first non-null pointer, in this fixed order, is visited, and nothing happens when no
// panel is open. The generic visitor must compile for all six panel types.
template <typename Visit>
void LobbyController::visitOpen(Visit&& visit)
{
    if (ironvaleHost_)
        visit(*ironvaleHost_);
    else if (ironvaleJoin_)
        visit(*ironvaleJoin_);
    else if (duskfallHost_)
        visit(*duskfallHost_);
    else if (duskfallJoin_)
        visit(*duskfallJoin_);
    else if (larkspurHost_)
        visit(*larkspurHost_);
    else if (larkspurJoin_)
        visit(*larkspurJoin_);
}

bool LobbyController::openHostPanel(int product, bool tournament)
{
    // Closing first guarantees that only the new panel exists after the switch.
    close();
    product_ = product;
    const std::string nickname = session_.nickname();
    switch (product) {
    case ProductSku::Ironvale:
        ironvaleHost_ = std::make_unique<IronvaleHostPanel>(host(), nickname);
        break;
    case ProductSku::Duskfall:
        duskfallHost_ = std::make_unique<DuskfallHostPanel>(host(), nickname);
        break;
    case ProductSku::Larkspur:
        larkspurHost_ = std::make_unique<LarkspurHostPanel>(host(), nickname, tournament);
        break;
    default:
        // For a game without a lobby, product_ goes back to 0; because close ran first, no panel
        // is left open.
        product_ = 0;
        return false;
    }
    // The views hear of the new panel before its open call runs.
    changed();
    // A host's saved settings are applied and sent; the board game keeps only its name item.
    if (ironvaleHost_)
        ironvaleHost_->open(preferences_.hostString(product));
    else if (duskfallHost_)
        duskfallHost_->open(preferences_.hostString(product));
    else
        larkspurHost_->open();
    return true;
}

bool LobbyController::openJoinerPanel(int product, bool tournament)
{
    close();
    product_ = product;
    const std::string nickname = session_.nickname();
    switch (product) {
    case ProductSku::Ironvale:
        ironvaleJoin_ = std::make_unique<IronvaleJoinPanel>(host(), nickname);
        break;
    case ProductSku::Duskfall:
        duskfallJoin_ = std::make_unique<DuskfallJoinPanel>(host(), nickname);
        break;
    case ProductSku::Larkspur:
        larkspurJoin_ = std::make_unique<LarkspurJoinPanel>(host(), nickname, tournament);
        break;
    default:
        product_ = 0;
        return false;
    }
    changed();
    // As for the host panel, exactly one joiner pointer is set here, and the last branch is the
    // board game's panel.
    if (ironvaleJoin_)
        ironvaleJoin_->open(preferences_.clientString(product));
    else if (duskfallJoin_)
        duskfallJoin_->open(preferences_.clientString(product));
    else
        larkspurJoin_->open();
    return true;
}

void LobbyController::close()
{
    // product_ is nonzero only while a panel exists, so this check skips a second close. The views
    // are told only after every pointer is reset.
    if (!open())
        return;
    product_ = 0;
    ironvaleHost_.reset();
    ironvaleJoin_.reset();
    duskfallHost_.reset();
    duskfallJoin_.reset();
    larkspurHost_.reset();
    larkspurJoin_.reset();
    changed();
}

void LobbyController::applyReceivedOptions(const std::string& eventText)
{
    visitOpen([&](auto& panel) { panel.applyReceivedOptions(eventText); });
}

void LobbyController::refreshOwnEntry()
{
    visitOpen([](auto& panel) { panel.refreshOwnEntry(); });
}

void LobbyController::userJoined(const std::string& nickname)
{
    visitOpen([&](auto& panel) {
        // The requires-expression skips, at compile time, any panel type that has no userJoined.
        if constexpr (requires { panel.userJoined(nickname); })
            panel.userJoined(nickname);
    });
}

void LobbyController::gameStarting()
{
    // The panel kind and the product are read before the visit. For example, a Duskfall joiner's
    // full string becomes the client string stored for Duskfall.
    const bool hosting = hasHostPanel();
    const int product = product_;
    visitOpen([&](auto& panel) {
        const std::string options = panel.fullOptionString();
        if (hosting)
            preferences_.storeHost(product, options);
        else
            preferences_.storeClient(product, options);
        if constexpr (requires { panel.gameStarting(); })
            panel.gameStarting();
    });
}

void LobbyController::sendOptions(const std::string& options)
{
    // With no connection, the options are dropped without notice; the other two send methods
    // behave the same way.
    if (ServerConnection* connection = session_.connection())
        connection->gameOptions(options.c_str());
}

void LobbyController::sendOptionsTo(const std::string& nickname, const std::string& options)
{
    if (ServerConnection* connection = session_.connection())
        connection->gameOptionsTo(nickname.c_str(), options.c_str());
}

void LobbyController::sendStartRequest()
{
    if (ServerConnection* connection = session_.connection())
        connection->startGame();
}

int LobbyController::userCount() const { return parts_.users.entryCount(); }

bool LobbyController::isOperator(std::string_view nickname) const { return parts_.users.isOperator(nickname); }

void LobbyController::setUserBitmap(std::string_view nickname, int bitmapId) { parts_.users.setBitmap(nickname, bitmapId); }

void LobbyController::setUserColour(std::string_view nickname, std::uint32_t colour)
{
    parts_.users.setTextColour(nickname, colour);
}

void LobbyController::setUserShortText(std::string_view nickname, const std::string& text)
{
    parts_.users.setShortText(nickname, text);
}

void LobbyController::disableChatControls() { parts_.chrome.setChatControlsEnabled(false); }

// Returns false and leaves registryKey unchanged when the product is not installed.
bool LobbyController::findProductKey(std::int32_t sku, std::string& registryKey) const
{
    const ProductRecord* record = parts_.products.find(sku);
    if (!record)
        return false;
    registryKey = record->registryKey;
    return true;
}

int LobbyController::box(const std::string& text, const std::string& caption, MessageIcon icon, MessageButtons buttons)
{
    return parts_.messages.box(text, caption, icon, buttons);
}

void LobbyController::stringResourcesMissing() { parts_.messages.stringResourcesMissing(); }

UserList& LobbyController::userList() { return parts_.users; }

std::vector<std::string> LobbyController::selectedEntryTexts() const { return parts_.users.selectedNames(); }

std::string LobbyController::gameFolder() const
{
    // Gives an empty folder when the open product is not installed.
    const ProductRecord* record = parts_.products.find(product_);
    return record ? directoryOf(record->installPath) : std::string();
}

void LobbyController::changed()
{
    // No notice is sent before setViews has been given a view set.
    if (views_)
        views_->lobbyChanged();
}

}  // namespace tavlo

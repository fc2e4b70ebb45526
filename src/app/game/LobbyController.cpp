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

bool LobbyController::openHostPanel(int product)
{
    close();
    if (product != ProductSku::Ironvale)
        return false;
    product_ = product;
    ironvaleHost_ = std::make_unique<IronvaleHostPanel>(host(), session_.nickname());
    changed();
    ironvaleHost_->open(preferences_.hostString(product));
    return true;
}

bool LobbyController::openJoinerPanel(int product)
{
    close();
    if (product != ProductSku::Ironvale)
        return false;
    product_ = product;
    ironvaleJoin_ = std::make_unique<IronvaleJoinPanel>(host(), session_.nickname());
    changed();
    ironvaleJoin_->open(preferences_.clientString(product));
    return true;
}

void LobbyController::close()
{
    if (!open())
        return;
    product_ = 0;
    ironvaleHost_.reset();
    ironvaleJoin_.reset();
    changed();
}

void LobbyController::applyReceivedOptions(const std::string& eventText)
{
    if (ironvaleHost_)
        ironvaleHost_->applyReceivedOptions(eventText);
    else if (ironvaleJoin_)
        ironvaleJoin_->applyReceivedOptions(eventText);
}

void LobbyController::refreshOwnEntry()
{
    if (ironvaleHost_)
        ironvaleHost_->refreshOwnEntry();
    else if (ironvaleJoin_)
        ironvaleJoin_->refreshOwnEntry();
}

void LobbyController::userJoined(const std::string& nickname)
{
    if (ironvaleHost_)
        ironvaleHost_->userJoined(nickname);
}

void LobbyController::gameStarting()
{
    if (ironvaleHost_) {
        preferences_.storeHost(product_, ironvaleHost_->fullOptionString());
    } else if (ironvaleJoin_) {
        preferences_.storeClient(product_, ironvaleJoin_->fullOptionString());
        ironvaleJoin_->gameStarting();
    }
}

void LobbyController::sendOptions(const std::string& options)
{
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

std::string LobbyController::gameFolder() const
{
    const ProductRecord* record = parts_.products.find(product_);
    return record ? directoryOf(record->installPath) : std::string();
}

void LobbyController::changed()
{
    if (views_)
        views_->lobbyChanged();
}

}  // namespace tavlo

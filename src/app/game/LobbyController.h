#pragma once

#include "lobby/duskfall/DuskfallHostPanel.h"
#include "lobby/duskfall/DuskfallJoinPanel.h"
#include "lobby/ironvale/IronvaleHostPanel.h"
#include "lobby/ironvale/IronvaleJoinPanel.h"
#include "lobby/larkspur/LarkspurHost.h"
#include "lobby/larkspur/LarkspurHostPanel.h"
#include "lobby/larkspur/LarkspurJoinPanel.h"

#include <memory>
#include <string>

namespace tavlo {

struct ClientParts;
class GamePreferences;
class LobbyViews;
class SessionControl;

// The lobby of the current game channel: at most one host panel or one joiner panel, of the
// channel's game, made when the user enters the channel and gone when the user leaves it. It
// hands the server's game events to the open panel and is the panels' window on the client:
// their messages go out through the connection and their boxes through the held path, so that
// server lines wait while one is open. A front end's views learn from it when a panel opens or
// closes and then ask for the open one.
class LobbyController : private LarkspurHost {
public:
    LobbyController(ClientParts& parts, SessionControl& session, GamePreferences& preferences);
    ~LobbyController() override;
    LobbyController(const LobbyController&) = delete;
    LobbyController& operator=(const LobbyController&) = delete;

    void setViews(LobbyViews* views) { views_ = views; }

    // The game whose lobby is open, 0 for none.
    int product() const { return product_; }
    bool open() const { return product_ != 0; }
    bool hasHostPanel() const { return ironvaleHost_ || duskfallHost_ || larkspurHost_; }
    // The open panel of each kind, null when it is not the one open.
    IronvaleHostPanel* ironvaleHost() { return ironvaleHost_.get(); }
    IronvaleJoinPanel* ironvaleJoin() { return ironvaleJoin_.get(); }
    DuskfallHostPanel* duskfallHost() { return duskfallHost_.get(); }
    DuskfallJoinPanel* duskfallJoin() { return duskfallJoin_.get(); }
    LarkspurHostPanel* larkspurHost() { return larkspurHost_.get(); }
    LarkspurJoinPanel* larkspurJoin() { return larkspurJoin_.get(); }

    // The user created the game channel of `product` / the user's own JOINGAME arrived; the
    // board game's panels also take the channel's tournament flag. A game without a lobby
    // opens nothing. Returns whether a panel opened.
    bool openHostPanel(int product, bool tournament);
    bool openJoinerPanel(int product, bool tournament);
    void close();

    // The server's game events.
    void applyReceivedOptions(const std::string& eventText);
    void refreshOwnEntry();
    void userJoined(const std::string& nickname);
    // The server started the game: the open panel's full string becomes the game's preference
    // and the panel takes no more changes.
    void gameStarting();

private:
    // LobbyHost.
    void sendOptions(const std::string& options) override;
    void sendOptionsTo(const std::string& nickname, const std::string& options) override;
    void sendStartRequest() override;
    int userCount() const override;
    bool isOperator(std::string_view nickname) const override;
    void setUserBitmap(std::string_view nickname, int bitmapId) override;
    void setUserColour(std::string_view nickname, std::uint32_t colour) override;
    void setUserShortText(std::string_view nickname, const std::string& text) override;
    void disableChatControls() override;
    bool findProductKey(std::int32_t sku, std::string& registryKey) const override;
    int box(const std::string& text, const std::string& caption, MessageIcon icon, MessageButtons buttons) override;
    void stringResourcesMissing() override;
    std::string gameFolder() const override;
    // LarkspurHost.
    UserList& userList() override;
    std::vector<std::string> selectedEntryTexts() const override;

    LarkspurHost& host() { return *this; }
    // Calls `visit` with whichever panel is open.
    template <typename Visit>
    void visitOpen(Visit&& visit);
    void changed();

    ClientParts& parts_;
    SessionControl& session_;
    GamePreferences& preferences_;
    LobbyViews* views_ = nullptr;
    int product_ = 0;
    std::unique_ptr<IronvaleHostPanel> ironvaleHost_;
    std::unique_ptr<IronvaleJoinPanel> ironvaleJoin_;
    std::unique_ptr<DuskfallHostPanel> duskfallHost_;
    std::unique_ptr<DuskfallJoinPanel> duskfallJoin_;
    std::unique_ptr<LarkspurHostPanel> larkspurHost_;
    std::unique_ptr<LarkspurJoinPanel> larkspurJoin_;
};

}  // namespace tavlo

#pragma once

#include "lobby/LobbyHost.h"
#include "lobby/ironvale/IronvaleHostPanel.h"
#include "lobby/ironvale/IronvaleJoinPanel.h"

#include <memory>
#include <string>

namespace tavlo {

struct ClientParts;
class GamePreferences;
class LobbyViews;
class SessionControl;

// The lobby of the current game channel: at most one host panel and one joiner panel, made
// when the user enters the channel and gone when the user leaves it. It hands the server's game
// events to the open panel and is the panels' window on the client: their option strings go out
// through the connection and their boxes through the held path, so that server lines wait while
// one is open. A front end's views learn from it when a panel opens or closes.
class LobbyController : private LobbyHost {
public:
    LobbyController(ClientParts& parts, SessionControl& session, GamePreferences& preferences);
    ~LobbyController() override;
    LobbyController(const LobbyController&) = delete;
    LobbyController& operator=(const LobbyController&) = delete;

    void setViews(LobbyViews* views) { views_ = views; }

    // The game whose lobby is open, 0 for none.
    int product() const { return product_; }
    bool open() const { return product_ != 0; }
    bool hasHostPanel() const { return ironvaleHost_ != nullptr; }
    // The open panels, null when none of that kind is open.
    IronvaleHostPanel* ironvaleHost() { return ironvaleHost_.get(); }
    IronvaleJoinPanel* ironvaleJoin() { return ironvaleJoin_.get(); }

    // The user created the game channel of `product` / the user's own JOINGAME arrived. A
    // panel of a game without a lobby here opens nothing. Returns whether a panel opened.
    bool openHostPanel(int product);
    bool openJoinerPanel(int product);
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

    LobbyHost& host() { return *this; }
    void changed();

    ClientParts& parts_;
    SessionControl& session_;
    GamePreferences& preferences_;
    LobbyViews* views_ = nullptr;
    int product_ = 0;
    std::unique_ptr<IronvaleHostPanel> ironvaleHost_;
    std::unique_ptr<IronvaleJoinPanel> ironvaleJoin_;
};

}  // namespace tavlo

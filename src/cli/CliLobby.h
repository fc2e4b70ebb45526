#pragma once

#include "app/frontend/LobbyViews.h"
#include "lobby/duskfall/DuskfallPanelListener.h"
#include "lobby/ironvale/IronvalePanelListener.h"
#include "lobby/larkspur/LarkspurPanelListener.h"

#include <string>
#include <vector>

namespace tavlo {

class CliOutput;
class LobbyController;
class UserList;

// The game lobby in line mode: prints the open panel's settings whenever they change
// ("lobby host: ..." or "lobby joiner: ..."), and drives its controls with /lobby commands.
class CliLobby : public LobbyViews,
                 public IronvalePanelListener,
                 public DuskfallPanelListener,
                 public LarkspurPanelListener {
public:
    CliLobby(LobbyController& lobby, const UserList& users, CliOutput& out);
    ~CliLobby() override;
    CliLobby(const CliLobby&) = delete;
    CliLobby& operator=(const CliLobby&) = delete;

    // One /lobby command: its words after the command name. False with `error` set when the
    // command is unknown here, malformed or refused by the panel.
    bool command(const std::vector<std::string>& words, std::string& error);
    // The open panel's settings, or "lobby: none".
    std::string state() const;

    // LobbyViews.
    void lobbyChanged() override;
    // The panels' listeners.
    void panelChanged() override;
    void focusValueBox(IronvaleValue value) override;
    void focusValueBox(DuskfallValue value) override;

private:
    std::string tokens() const;

    LobbyController& lobby_;
    const UserList& users_;
    CliOutput& out_;
    std::string printed_;
};

}  // namespace tavlo

#pragma once

#include "app/frontend/LobbyViews.h"
#include "lobby/ironvale/IronvalePanelListener.h"

#include <string>
#include <vector>

namespace tavlo {

class CliOutput;
class LobbyController;

// The game lobby in line mode: prints the open panel's settings whenever they change
// ("lobby host: ..." or "lobby joiner: ..."), and drives its controls with /lobby commands.
class CliLobby : public LobbyViews, public IronvalePanelListener {
public:
    CliLobby(LobbyController& lobby, CliOutput& out);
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
    // IronvalePanelListener.
    void panelChanged() override;
    void focusValueBox(IronvaleValue value) override;

private:
    bool hostCommand(const std::vector<std::string>& words, std::string& error);
    bool joinerCommand(const std::vector<std::string>& words, std::string& error);

    LobbyController& lobby_;
    CliOutput& out_;
    std::string printed_;
};

}  // namespace tavlo

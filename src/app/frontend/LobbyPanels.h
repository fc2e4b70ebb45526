#pragma once

#include <string>
#include <vector>

namespace tavlo {

// The game lobby panels of a game channel, as the server's game events reach them. The panels
// themselves (host and joiner, per game) live in the lobby module; the main context keeps only
// the flags and lists in step.
class LobbyPanels {
public:
    virtual ~LobbyPanels() = default;
    virtual bool hasHostPanel() const = 0;
    // The user's own JOINGAME arrived: opens the joiner panel of `product` (nothing for an
    // unknown product) and has it send its full option string to the channel.
    virtual void openJoinerPanel(int product, const std::string& nickname, int tournament) = 0;
    // Closes whichever panel is open.
    virtual void closeLobby() = 0;
    // A `gameopt` payload ("nick options") for the host panel, else the joiner panel.
    virtual void applyReceivedOptions(const std::string& eventText) = 0;
    virtual void refreshOwnEntry() = 0;
    // Another user joined while the user hosts: the host panel sends its options to that user.
    virtual void userJoined(const std::string& nickname) = 0;
    // The board game's site-players dialog; false when it was not run.
    virtual bool runSitePlayers(int players, std::vector<std::string>& names, std::vector<std::string>& texts) = 0;
    // The board game's join prompt: the number of players at this computer, 0 when cancelled.
    virtual int askJoinPlayers(int product) = 0;
    // A version check for hosting passed: the game channel of `product` is created.
    virtual void hostGame(int product) = 0;
    // The server started the game: the open panel's options become the game preference and
    // the launch sequence runs with `eventText`.
    virtual void gameStarting(const std::string& eventText) = 0;
};

// No lobby module: game channels are tracked but show no panel.
class NullLobbyPanels : public LobbyPanels {
public:
    bool hasHostPanel() const override { return false; }
    void openJoinerPanel(int, const std::string&, int) override {}
    void closeLobby() override {}
    void applyReceivedOptions(const std::string&) override {}
    void refreshOwnEntry() override {}
    void userJoined(const std::string&) override {}
    bool runSitePlayers(int, std::vector<std::string>&, std::vector<std::string>&) override { return false; }
    int askJoinPlayers(int) override { return 1; }
    void hostGame(int) override {}
    void gameStarting(const std::string&) override {}
};

}  // namespace tavlo

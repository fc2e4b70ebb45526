#pragma once

#include "lobby/LobbyHost.h"
#include "lobby/JoinerColour.h"
#include "lobby/PanelCaptions.h"
#include "lobby/PlayerChoice.h"
#include "lobby/ironvale/IronvalePanelListener.h"
#include "lobby/ironvale/IronvaleSettings.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavlo {

// A joiner's lobby panel of an Ironvale game channel: it shows the host's options read-only
// and lets the user choose a side and a colour other than the host's.
//
// The game options are taken only from the channel's operator, the host: any member may send
// a `gameopt` to the channel, and a joiner must start with the options its host starts with.
// Side and colour marks are taken from everyone, and every COLR counts as the host's colour.
class IronvaleJoinPanel {
public:
    // Looks for the expansion's scenario archive in the game's folder.
    IronvaleJoinPanel(LobbyHost& host, std::string_view ownName);
    IronvaleJoinPanel(const IronvaleJoinPanel&) = delete;
    IronvaleJoinPanel& operator=(const IronvaleJoinPanel&) = delete;

    void setListener(IronvalePanelListener* listener) { listener_ = listener; }

    // Sets the panel up (captions, colour 0, the own entry), then applies `savedOptions` when
    // there are any, else sends the full string to the channel. False when a caption is
    // missing: that is reported and the panel stays incomplete.
    bool open(std::string_view savedOptions = {});

    // Controls; neither acts once the game is starting.
    void pressSide(int side);
    // False when refused: not a colour, or the host's colour (a box says so).
    bool pressColour(int index);
    // The server started the game: side and colour are fixed from now on.
    void gameStarting();

    // Events of the channel.
    void refreshOwnEntry();
    // "sender payload" as the server delivered it.
    void applyReceivedOptions(std::string_view text);
    // The panel's own earlier full string, read by position; then the full string is sent.
    void applySavedOptions(std::string_view saved);
    void sendFullOptions();
    std::string fullOptionString() const;

    // State.
    const std::string& caption(int stringId) const { return captions_.text(stringId); }
    const std::string& ownName() const { return player_.ownName(); }
    int side() const { return player_.side(); }
    int colour() const { return player_.colour(); }
    // The last COLR received, -1 before any.
    int hostColour() const { return joinerColour_.hostColour(); }
    int hostType() const { return hostType_; }
    int installType() const { return installType_; }
    // The host's value as it arrived, shown read-only.
    const std::string& valueText(IronvaleValue value) const { return valueTexts_[static_cast<int>(value)]; }
    int toggleValue(IronvaleToggle toggle) const { return toggles_[static_cast<int>(toggle)]; }
    const std::string& toggleLabel(IronvaleToggle toggle) const;
    std::int32_t scenarioNumber() const { return scenarioNumber_; }
    const std::string& scenarioTitle() const { return scenarioTitle_; }
    bool controlsEnabled() const { return controlsEnabled_; }
    IronvaleGameSettings gameSettings() const;

private:
    void applyHostOption(IronvaleCode code, std::string_view value, std::int32_t number);
    void changed();

    LobbyHost& host_;
    IronvalePanelListener* listener_ = nullptr;
    PanelCaptions captions_;
    PlayerChoice player_;
    JoinerColour joinerColour_;
    std::array<std::string, kIronvaleValueCount> valueTexts_;
    std::array<int, kIronvaleToggleCount> toggles_ = defaultToggles();
    const int installType_;
    int hostType_ = 0;
    std::int32_t scenarioNumber_ = kIronvaleDefaults.scenario;
    std::string scenarioTitle_;
    bool controlsEnabled_ = true;
};

}  // namespace tavlo

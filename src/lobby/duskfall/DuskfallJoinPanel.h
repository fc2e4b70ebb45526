#pragma once

#include "lobby/LobbyHost.h"
#include "lobby/JoinerColour.h"
#include "lobby/PanelCaptions.h"
#include "lobby/PlayerChoice.h"
#include "lobby/duskfall/DuskfallPanelListener.h"
#include "lobby/duskfall/DuskfallSettings.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavlo {

// A joiner's lobby panel of a Duskfall game channel: it shows the host's options read-only
// and lets the user choose a country and a colour other than the host's.
//
// The game options are taken only from the channel's operator, the host: any member may send
// a `gameopt` to the channel, and a joiner must start with the options its host starts with.
// Side and colour marks are taken from everyone, and every COLR counts as the host's colour.
class DuskfallJoinPanel {
public:
    // Looks up whether the expansion is installed (a box reports a product record or registry
    // key that cannot be found).
    DuskfallJoinPanel(LobbyHost& host, std::string_view ownName);
    DuskfallJoinPanel(const DuskfallJoinPanel&) = delete;
    DuskfallJoinPanel& operator=(const DuskfallJoinPanel&) = delete;

    void setListener(DuskfallPanelListener* listener) { listener_ = listener; }

    // Sets the panel up (captions, colour 8, the own entry), then applies `savedOptions` when
    // there are any, else sends the full string to the channel. False when a caption is
    // missing: that is reported and the panel stays incomplete.
    bool open(std::string_view savedOptions = {});

    // Controls; neither acts once the game is starting.
    // A row of the side list; an index beyond the list changes nothing.
    void selectCountry(int index);
    // False when refused: not a colour value, or the host's colour (a box says so).
    bool pressColour(int value);
    // The server started the game: country and colour are fixed from now on.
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
    int country() const { return player_.side(); }
    int colour() const { return player_.colour(); }
    // The last COLR received, stored as it came; -1 before any.
    std::int32_t hostColour() const { return joinerColour_.hostColour(); }
    int ownType() const { return ownType_; }
    // The host's value as it arrived, shown read-only.
    const std::string& valueText(DuskfallValue value) const { return valueTexts_[static_cast<int>(value)]; }
    int switchValue(DuskfallSwitch option) const { return switches_[static_cast<int>(option)]; }
    const std::string& switchLabel(DuskfallSwitch option) const;
    // The scenario field: the name of the host's scenario.
    const std::string& scenarioText() const { return scenarioText_; }
    bool controlsEnabled() const { return controlsEnabled_; }
    DuskfallGameSettings gameSettings() const;

private:
    void applyHostOption(DuskfallCode code, std::string_view value, std::int32_t number);
    void changed();

    LobbyHost& host_;
    DuskfallPanelListener* listener_ = nullptr;
    PanelCaptions captions_;
    PlayerChoice player_;
    JoinerColour joinerColour_;
    std::array<std::string, kDuskfallValueCount> valueTexts_;
    DuskfallSwitches switches_ = kJoinerSwitchDefaults;
    const int ownType_;
    std::string scenarioText_;
    bool controlsEnabled_ = true;
};

}  // namespace tavlo

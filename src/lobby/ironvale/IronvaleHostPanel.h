#pragma once

#include "lobby/LobbyHost.h"
#include "lobby/PanelCaptions.h"
#include "lobby/PlayerChoice.h"
#include "lobby/ValueBoxes.h"
#include "lobby/ironvale/IronvalePanelListener.h"
#include "lobby/ironvale/IronvaleScenarios.h"
#include "lobby/ironvale/IronvaleSettings.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tavlo {

// The host's lobby panel of an Ironvale game channel: every option of the game, the scenario
// list and the start. Each user action is a method, each control's state readable, so that
// any front end can drive it; what changes is sent to the channel as option strings.
//
// The values a game is started with are the slider positions (gameSettings()). A value typed
// into an edit box is accepted or refused before it ever travels: on Enter, on the start, and
// whenever a full string is built. So joiners are never told a value the host does not start
// with.
class IronvaleHostPanel {
public:
    // Looks for the expansion's scenario archive in the game's folder.
    IronvaleHostPanel(LobbyHost& host, std::string_view ownName);
    IronvaleHostPanel(const IronvaleHostPanel&) = delete;
    IronvaleHostPanel& operator=(const IronvaleHostPanel&) = delete;

    void setListener(IronvalePanelListener* listener) { listener_ = listener; }

    // Sets the panel up: captions, the scenario list for the own installation with its first
    // row, colour 0 and the own entry; then applies `savedOptions` when there are any (which
    // sends the full string to the channel). False when a caption is missing: that is
    // reported and the panel stays incomplete.
    bool open(std::string_view savedOptions = {});

    // Controls; none acts once the start was pressed.
    void pressSide(int side);
    void pressColour(int index);
    // An arrow or page step, the thumb dragged, the thumb released. All three store the
    // position and rewrite the three edit boxes; a drag sends nothing.
    void sliderStep(IronvaleValue value, int position);
    void sliderDragged(IronvaleValue value, int position);
    void sliderReleased(IronvaleValue value, int position);
    void typeValue(IronvaleValue value, std::string_view text);
    // Enter in an edit box: false when the text was refused (the box shows the last accepted
    // text again, and a box names the range).
    bool confirmValue(IronvaleValue value);
    void pressToggle(IronvaleToggle toggle);
    // A selection change or double click in the scenario list; false for a row it lacks.
    bool selectScenario(int row);
    void pressStart();

    // Events of the channel.
    void userJoined(std::string_view nickname);
    void refreshOwnEntry();
    // "sender payload" as the server delivered it.
    void applyReceivedOptions(std::string_view text);
    // The panel's own earlier full string, read by position; then the full string is sent.
    void applySavedOptions(std::string_view saved);
    // The full string to the channel, or to one user.
    void sendFullOptions(std::string_view target = {});
    // The full string (to send, or to keep as the game preference). A typed value is accepted
    // first and sent on its own, or quietly refused, so the string carries only started values.
    std::string fullOptionString();

    // State.
    const std::string& caption(int stringId) const { return captions_.text(stringId); }
    const std::string& ownName() const { return player_.ownName(); }
    int side() const { return player_.side(); }
    int colour() const { return player_.colour(); }
    const ValueBox& valueBox(IronvaleValue value) const { return boxes_[value]; }
    int toggleValue(IronvaleToggle toggle) const { return toggles_[static_cast<int>(toggle)]; }
    const std::string& toggleLabel(IronvaleToggle toggle) const;
    std::span<const IronvaleScenario> scenarios() const { return ironvaleScenarios(expansionList_); }
    int selectedRow() const { return selectedRow_; }
    bool expansionList() const { return expansionList_; }
    int installType() const { return installType_; }
    bool controlsEnabled() const { return controlsEnabled_; }
    bool startEnabled() const { return controlsEnabled_ && othersPresent_; }
    IronvaleGameSettings gameSettings() const;

private:
    void moveSlider(IronvaleValue value, int position, bool send);
    void setUnitRangeFromBases();
    // Shows the table for a joiner's installation type, keeping the selected scenario.
    void rebuildScenarioList(std::int32_t type);
    std::int32_t selectedScenarioNumber() const;
    void changed();

    LobbyHost& host_;
    IronvalePanelListener* listener_ = nullptr;
    PanelCaptions captions_;
    PlayerChoice player_;
    ValueBoxes<IronvaleValue, kIronvaleValueCount> boxes_;
    std::array<int, kIronvaleToggleCount> toggles_ = defaultToggles();
    const int installType_;
    bool expansionList_ = false;
    int selectedRow_ = -1;
    bool controlsEnabled_ = true;
    bool othersPresent_ = false;
};

}  // namespace tavlo

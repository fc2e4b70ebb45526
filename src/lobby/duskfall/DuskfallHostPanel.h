#pragma once

#include "lobby/LobbyHost.h"
#include "lobby/PanelCaptions.h"
#include "lobby/PlayerChoice.h"
#include "lobby/ValueBoxes.h"
#include "lobby/duskfall/DuskfallPanelListener.h"
#include "lobby/duskfall/DuskfallScenarioList.h"
#include "lobby/duskfall/DuskfallSettings.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

// The host's lobby panel of a Duskfall game channel: every option of the game, the scenario
// list and the start. Each user action is a method, each control's state readable, so that
// any front end can drive it; what changes is sent to the channel as option strings.
//
// The values a game is started with are the slider positions (gameSettings()). A typed value
// is accepted or refused before it ever travels: on Enter, when its box loses the focus, on
// the start, and whenever a full string is built.
//
// The scenario list is rebuilt at set-up, whenever a joiner's TYPE arrives and whenever the
// host is left alone, and each rebuild selects its first row and sends it. A scenario restored
// from the saved string is the exception: until the user picks another row, every rebuild
// selects it again where the list holds it, so neither the panel's own refresh nor a list
// that lacks the expansion's scenarios for a while loses it.
//
// Pressing the start freezes the panel: no control acts, and neither a TYPE nor a user leaving
// changes the list or the types any more, so the game starts with what was shown.
class DuskfallHostPanel {
public:
    // Looks up whether the expansion is installed (a box reports a product record or registry
    // key that cannot be found).
    DuskfallHostPanel(LobbyHost& host, std::string_view ownName);
    DuskfallHostPanel(const DuskfallHostPanel&) = delete;
    DuskfallHostPanel& operator=(const DuskfallHostPanel&) = delete;

    void setListener(DuskfallPanelListener* listener) { listener_ = listener; }

    // Sets the panel up: captions, the scenario files of the game's folder, the list for the
    // own type with its first row, colour 8 and the own entry; then applies `savedOptions` when
    // there are any (which sends the full string to the channel). False when a caption is
    // missing: that is reported and the panel stays incomplete.
    bool open(std::string_view savedOptions = {});

    // Controls; none acts once the start was pressed.
    // A row of the side list; an index beyond the list changes nothing.
    void selectCountry(int index);
    // A colour button by its value (8 to 15).
    void pressColour(int value);
    // The thumb moved, dragged or stepped: the position is stored and the four edit boxes
    // show the sliders. Nothing is sent until the movement ends.
    void sliderMoved(DuskfallValue value, int position);
    // The movement ended (the thumb released, or a key or page step done): its code is sent.
    void sliderReleased(DuskfallValue value, int position);
    void typeValue(DuskfallValue value, std::string_view text);
    // Enter in an edit box: false when the text was refused (the box shows the last accepted
    // text again, a box names the range and the focus goes back to the edit box).
    bool confirmValue(DuskfallValue value);
    // The edit box lost the focus: typed text is validated as on Enter; a box left untouched
    // sends nothing.
    bool leaveValue(DuskfallValue value);
    void toggleSwitch(DuskfallSwitch option);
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
    int country() const { return player_.side(); }
    int colour() const { return player_.colour(); }
    const ValueBox& valueBox(DuskfallValue value) const { return boxes_[value]; }
    bool switchTicked(DuskfallSwitch option) const { return switches_[static_cast<int>(option)] != 0; }
    const std::string& switchCaption(DuskfallSwitch option) const;
    const std::vector<std::string>& scenarioRows() const { return scenarios_.rows(); }
    int selectedRow() const { return scenarios_.selectedRow(); }
    // The name that SCEN carries and the game is told: the selected row's text, "" with none.
    std::string_view scenarioName() const { return scenarios_.selectedName(); }
    bool expansionList() const { return scenarios_.showsExpansion(); }
    int ownType() const { return ownType_; }
    int joinerType() const { return joinerType_; }
    bool controlsEnabled() const { return controlsEnabled_; }
    bool startEnabled() const { return controlsEnabled_ && othersPresent_; }
    DuskfallGameSettings gameSettings() const;

private:
    int& option(DuskfallSwitch which) { return switches_[static_cast<int>(which)]; }
    void moveSlider(DuskfallValue value, int position, bool send);
    void setUnitRangeFromBases();
    // The switch logic once a check box changed; each sends its own codes.
    void applyBases();
    void applyCaptureFlag();
    void rebuildScenarioList();
    void sendScenario();
    void changed();

    LobbyHost& host_;
    DuskfallPanelListener* listener_ = nullptr;
    PanelCaptions captions_;
    PlayerChoice player_;
    ValueBoxes<DuskfallValue, kDuskfallValueCount> boxes_;
    DuskfallSwitches switches_ = kHostSwitchDefaults;
    DuskfallScenarioList scenarios_;
    // The scenario of the saved string, kept until the user picks a row; "" for none.
    std::string restoredScenario_;
    const int ownType_;
    std::int32_t joinerType_ = 0;
    bool controlsEnabled_ = true;
    bool othersPresent_ = false;
};

}  // namespace tavlo

/*
 * Drives Duskfall's host panel: open loads captions, fills the scenario list and applies any saved
 * string. Most user actions then update the player choice, a value box, a switch or the scenario
 * and send it as a single option, while a joining user gets the full string. Received SIDE, COLR
 * and TYPE mark senders or rebuild the scenario list. Controls do nothing once pressStart clears
 * controlsEnabled_.
 */
#include "lobby/duskfall/DuskfallHostPanel.h"

#include "lobby/LobbyActions.h"
#include "lobby/OptionString.h"
#include "lobby/duskfall/DuskfallCaptions.h"
#include "lobby/duskfall/DuskfallColours.h"
#include "lobby/duskfall/DuskfallExpansion.h"
#include "lobby/duskfall/DuskfallPlayerRules.h"
#include "lobby/duskfall/DuskfallScenarioFiles.h"

namespace tavlo {

// Boxes follow DuskfallValue's order; the installation type is detected once here, possibly
// showing an error box.
DuskfallHostPanel::DuskfallHostPanel(LobbyHost& host, std::string_view ownName)
    : host_(host),
      player_(host, ownName, kDuskfallPlayerRules),
      boxes_(host, {ValueBox(kDuskfallBoxLength[0], kDuskfallUnitsWithBases, kDuskfallDefaultValues[0]),
                    ValueBox(kDuskfallBoxLength[1], kDuskfallTechLevelRange, kDuskfallDefaultValues[1]),
                    ValueBox(kDuskfallBoxLength[2], kDuskfallCreditsRange, kDuskfallDefaultValues[2]),
                    ValueBox(kDuskfallBoxLength[3], kDuskfallAiPlayersRange, kDuskfallDefaultValues[3])}),
      ownType_(detectDuskfallType(host))
{
}

bool DuskfallHostPanel::open(std::string_view savedOptions)
{
    // Without captions nothing is sent; the listener is still told so it can redraw.
    if (!loadDuskfallCaptions(captions_, true)) {
        host_.stringResourcesMissing();
        changed();
        return false;
    }
    // The list is filled before saved options, so a saved scenario name can be found; rebuilding
    // selects row 0 and sends SCEN.
    scenarios_.setFileNames(duskfallScenarioFiles(host_.gameFolder()));
    rebuildScenarioList();
    player_.chooseColour(kDuskfallColours.first);
    player_.paintOwnEntry();
    if (!savedOptions.empty())
        applySavedOptions(savedOptions);
    changed();
    return true;
}

void DuskfallHostPanel::selectCountry(int index)
{
    // A value naming no country sends nothing and leaves the focus where it is.
    if (!controlsEnabled_ || !player_.chooseSide(index))
        return;
    if (listener_)
        listener_->focusMainWindow();
    changed();
}

void DuskfallHostPanel::pressColour(int value)
{
    if (!controlsEnabled_ || !isDuskfallColour(value))
        return;
    player_.chooseColour(value);
    changed();
}

void DuskfallHostPanel::sliderMoved(DuskfallValue value, int position) { moveSlider(value, position, false); }
void DuskfallHostPanel::sliderReleased(DuskfallValue value, int position) { moveSlider(value, position, true); }

void DuskfallHostPanel::moveSlider(DuskfallValue value, int position, bool send)
{
    if (!controlsEnabled_)
        return;
    boxes_.moveSlider(value, position, send);
    changed();
}

void DuskfallHostPanel::typeValue(DuskfallValue value, std::string_view text)
{
    if (controlsEnabled_)
        boxes_[value].type(text);
}

bool DuskfallHostPanel::confirmValue(DuskfallValue value)
{
    return controlsEnabled_ && boxes_.accept(value, true, listener_);
}

bool DuskfallHostPanel::leaveValue(DuskfallValue value)
{
    // Leaving is allowed when nothing was typed; refused text shows the range box, puts the focus
    // back in the box and returns false.
    return !controlsEnabled_ || !boxes_[value].hasTypedText() || boxes_.accept(value, true, listener_);
}

void DuskfallHostPanel::toggleSwitch(DuskfallSwitch which)
{
    if (!controlsEnabled_)
        return;
    // Bases and capture the flag depend on each other and on the unit range, so they go through
    // their apply functions.
    int& ticked = option(which);
    ticked = !ticked;
    if (which == DuskfallSwitch::Bases)
        applyBases();
    else if (which == DuskfallSwitch::CaptureFlag)
        applyCaptureFlag();
    else
        sendSingleOption(host_, codeName(codeOf(which)), ticked);
    changed();
}

void DuskfallHostPanel::setUnitRangeFromBases()
{
    boxes_[DuskfallValue::UnitCount].setRange(switchTicked(DuskfallSwitch::Bases) ? kDuskfallUnitsWithBases : kDuskfallUnitsWithoutBases);
}

void DuskfallHostPanel::applyBases()
{
    setUnitRangeFromBases();
    // Capture the flag is played with bases only.
    if (!switchTicked(DuskfallSwitch::Bases) && switchTicked(DuskfallSwitch::CaptureFlag)) {
        // With the flag cleared first, applyCaptureFlag does not call applyBases back; FLAG=0 goes
        // out before BASE.
        option(DuskfallSwitch::CaptureFlag) = 0;
        applyCaptureFlag();
    }
    // Redraws every box from the sliders, dropping typed text, since the unit count may have been
    // clamped.
    boxes_.showPositions();
    boxes_.sendPosition(DuskfallValue::UnitCount);
    sendSingleOption(host_, codeName(DuskfallCode::BASE), option(DuskfallSwitch::Bases));
}

void DuskfallHostPanel::applyCaptureFlag()
{
    sendSingleOption(host_, codeName(DuskfallCode::FLAG), option(DuskfallSwitch::CaptureFlag));
    if (switchTicked(DuskfallSwitch::CaptureFlag) && !switchTicked(DuskfallSwitch::Bases)) {
        // Ticking the flag with bases off turns bases on; applyBases then sends UCNT and BASE
        // after FLAG.
        option(DuskfallSwitch::Bases) = 1;
        applyBases();
    }
}

bool DuskfallHostPanel::selectScenario(int row)
{
    if (!controlsEnabled_ || !scenarios_.select(row))
        return false;
    // A user's pick replaces the saved name, so a later rebuild does not return to it.
    restoredScenario_.clear();
    sendScenario();
    changed();
    return true;
}

void DuskfallHostPanel::sendScenario() { sendSingleText(host_, codeName(DuskfallCode::SCEN), scenarioName()); }

void DuskfallHostPanel::rebuildScenarioList()
{
    // Expansion scenarios are listed only when host and joiner both report type 1; the saved name
    // is reselected if present, else row 0.
    scenarios_.rebuild(ownType_ == 1 && joinerType_ == 1);
    const int restored = restoredScenario_.empty() ? -1 : scenarios_.find(restoredScenario_);
    scenarios_.select(restored >= 0 ? restored : 0);
    sendScenario();
}

void DuskfallHostPanel::pressStart()
{
    if (!controlsEnabled_)
        return;
    if (host_.userCount() <= 1) {
        showLobbyError(host_, LobbyText::NoOneElse);
        return;
    }
    // What was typed goes out before the start, so that joiners start with the host's values.
    if (!boxes_.acceptAll(true, listener_))
        return;
    controlsEnabled_ = false;
    host_.disableChatControls();
    host_.sendStartRequest();
    changed();
}

void DuskfallHostPanel::userJoined(std::string_view nickname)
{
    if (!nickname.empty())
        sendFullOptions(nickname);
}

void DuskfallHostPanel::refreshOwnEntry()
{
    player_.paintOwnEntry();
    othersPresent_ = host_.userCount() > 1;
    // Once the host is alone, joinerType_ falls back to 0, so expansion scenarios leave the list
    // until a joiner reports TYPE 1.
    if (!othersPresent_ && controlsEnabled_) {
        joinerType_ = 0;
        rebuildScenarioList();
    }
    changed();
}

void DuskfallHostPanel::applyReceivedOptions(std::string_view text)
{
    std::string_view sender, payload;
    if (!splitSender(text, sender, payload))
        return;
    OptionReader reader(payload, kDuskfallQuotedCodes);
    OptionItem item;
    // Unknown codes and values too large for a number are skipped; TYPE acts only before the
    // start, rebuilding the list each time.
    while (reader.next(item)) {
        const auto code = findDuskfallCode(item.key);
        const auto number = optionNumber(item.value);
        if (!code || !number)
            continue;
        if (*code == DuskfallCode::SIDE) {
            player_.markSide(sender, *number);
        } else if (*code == DuskfallCode::COLR) {
            player_.markColour(sender, *number);
        } else if (*code == DuskfallCode::TYPE && controlsEnabled_) {
            joinerType_ = *number;
            rebuildScenarioList();
        }
    }
    changed();
}

void DuskfallHostPanel::applySavedOptions(std::string_view saved)
{
    if (saved.empty())
        return;
    // Read by position in fullOptionString's order: PNAM, SIDE, COLR, the four values, the
    // switches, then SCEN looked up as a named item.
    OptionReader reader(saved, kDuskfallQuotedCodes);
    if (const auto colour = player_.readSaved(reader))
        player_.chooseColour(*colour);
    const auto values = boxes_.readSaved(reader);
    // A saved switch counts as 1 for any non-zero value; one the string lacks keeps its state.
    for (const DuskfallSwitch each : kDuskfallSwitches)
        if (const auto value = reader.nextNumber())
            option(each) = *value != 0;
    // A string from elsewhere may pair capture the flag with no bases, which the panel never shows.
    if (switchTicked(DuskfallSwitch::CaptureFlag))
        option(DuskfallSwitch::Bases) = 1;
    // The range first: a unit count above 12 is kept only when the bases are off.
    setUnitRangeFromBases();
    boxes_.restore(values);
    OptionItem scenario;
    // restoredScenario_ is kept even when the list lacks it, so a rebuild after a joiner's TYPE
    // can still find it.
    const bool named = reader.next(scenario) && findDuskfallCode(scenario.key) == DuskfallCode::SCEN;
    restoredScenario_ = named ? std::string(scenario.value) : std::string();
    if (const int row = named ? scenarios_.find(restoredScenario_) : -1; row >= 0)
        scenarios_.select(row);
    else
        scenarios_.clearSelection();
    player_.paintOwnEntry();
    sendFullOptions();
    changed();
}

void DuskfallHostPanel::sendFullOptions(std::string_view target)
{
    sendOptionString(host_, fullOptionString(), target);
}

std::string DuskfallHostPanel::fullOptionString()
{
    // Report off: valid typed text is accepted and sent, refused text falls back silently, so the
    // string carries accepted texts only.
    boxes_.acceptAll(false, listener_);
    OptionWriter writer;
    player_.writeTo(writer);
    boxes_.writeTo(writer);
    for (const DuskfallSwitch each : kDuskfallSwitches)
        writer.add(codeName(codeOf(each)), option(each));
    writer.addQuoted(codeName(DuskfallCode::SCEN), scenarioName());
    return writer.text();
}

const std::string& DuskfallHostPanel::switchCaption(DuskfallSwitch option) const
{
    return captions_.text(switchCaptionId(option));
}

DuskfallGameSettings DuskfallHostPanel::gameSettings() const
{
    DuskfallGameSettings settings;
    settings.country = country();
    settings.colour = colour();
    // Slider positions, not box texts, are what the game starts with.
    for (const DuskfallValue value : kDuskfallValues)
        settings.values[static_cast<std::size_t>(value)] = valueBox(value).position();
    settings.switches = switches_;
    settings.scenario = std::string(scenarioName());
    return settings;
}

void DuskfallHostPanel::changed()
{
    if (listener_)
        listener_->panelChanged();
}

}  // namespace tavlo

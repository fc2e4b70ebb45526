/*
 * Drives the host side of an Ironvale lobby. User actions change the player choice, the value
 * boxes, the toggles or the selected scenario row, and each change is sent to the channel with
 * sendSingleOption. Received options only mark other users' sides and colours, or switch the
 * scenario table to a joiner's installation type. The full string is written in a fixed order:
 * player, boxes, toggles, SCEN, TYPE. applySavedOptions reads it back by position in that same
 * order. Every change ends in changed(), which tells the listener if one is set.
 */
#include "lobby/ironvale/IronvaleHostPanel.h"

#include "lobby/LobbyActions.h"
#include "lobby/OptionString.h"
#include "lobby/ironvale/IronvaleCaptions.h"
#include "lobby/ironvale/IronvaleColours.h"
#include "lobby/ironvale/IronvalePlayerRules.h"

namespace tavlo {

// The unit box starts with the with-bases range, and the install type is fixed for the panel's
// life.
IronvaleHostPanel::IronvaleHostPanel(LobbyHost& host, std::string_view ownName)
    : host_(host),
      player_(host, ownName, kIronvalePlayerRules),
      boxes_(host, {ValueBox(kValueBoxLength[0], kUnitsWithBases, kIronvaleDefaults.unitCount),
                    ValueBox(kValueBoxLength[1], kTechLevelRange, kIronvaleDefaults.techLevel),
                    ValueBox(kValueBoxLength[2], kCreditsRange, kIronvaleDefaults.credits)}),
      installType_(ironvaleInstallType(host.gameFolder()))
{
}

bool IronvaleHostPanel::open(std::string_view savedOptions)
{
    // On a missing caption, the listener is still told, so a front end can show the incomplete
    // panel.
    if (!loadIronvaleCaptions(captions_, true)) {
        host_.stringResourcesMissing();
        changed();
        return false;
    }
    // selectedRow_ is still -1 here, so the default scenario's row is looked up. If the own table
    // lacks it, row 0 is chosen and SCEN is sent.
    rebuildScenarioList(installType_);
    player_.chooseColour(kIronvaleColours.first);
    player_.paintOwnEntry();
    if (!savedOptions.empty())
        applySavedOptions(savedOptions);
    changed();
    return true;
}

void IronvaleHostPanel::pressSide(int side)
{
    if (!controlsEnabled_)
        return;
    player_.chooseSide(side);
    changed();
}

void IronvaleHostPanel::pressColour(int index)
{
    if (!controlsEnabled_ || !isIronvaleColour(index))
        return;
    player_.chooseColour(index);
    changed();
}

// A step and a release send the new position; a drag only updates the boxes, so a long drag does
// not flood the channel.
void IronvaleHostPanel::sliderStep(IronvaleValue value, int position) { moveSlider(value, position, true); }
void IronvaleHostPanel::sliderDragged(IronvaleValue value, int position) { moveSlider(value, position, false); }
void IronvaleHostPanel::sliderReleased(IronvaleValue value, int position) { moveSlider(value, position, true); }

void IronvaleHostPanel::moveSlider(IronvaleValue value, int position, bool send)
{
    if (!controlsEnabled_)
        return;
    boxes_.moveSlider(value, position, send);
    changed();
}

void IronvaleHostPanel::typeValue(IronvaleValue value, std::string_view text)
{
    // The text is only stored. Nothing travels until confirmValue, pressStart or fullOptionString
    // accepts it.
    if (controlsEnabled_)
        boxes_[value].type(text);
}

bool IronvaleHostPanel::confirmValue(IronvaleValue value)
{
    return controlsEnabled_ && boxes_.accept(value, true, listener_);
}

void IronvaleHostPanel::pressToggle(IronvaleToggle toggle)
{
    if (!controlsEnabled_)
        return;
    int& value = toggles_[static_cast<int>(toggle)];
    // Cycles through the toggle's values. For example, a toggle with three values at 2 goes back
    // to 0.
    value = (value + 1) % valueCount(toggle);
    // Bases change the unit range, so the boxes are redrawn and the unit position is sent before
    // the toggle itself.
    if (toggle == IronvaleToggle::Bases) {
        setUnitRangeFromBases();
        boxes_.showPositions();
        boxes_.sendPosition(IronvaleValue::UnitCount);
    }
    sendSingleOption(host_, codeName(codeOf(toggle)), value);
    changed();
}

void IronvaleHostPanel::setUnitRangeFromBases()
{
    boxes_[IronvaleValue::UnitCount].setRange(toggleValue(IronvaleToggle::Bases) ? kUnitsWithBases : kUnitsWithoutBases);
}

bool IronvaleHostPanel::selectScenario(int row)
{
    // The row must exist in the table shown now, which may be the shorter standard one.
    if (!controlsEnabled_ || row < 0 || row >= static_cast<int>(scenarios().size()))
        return false;
    selectedRow_ = row;
    sendSingleOption(host_, codeName(IronvaleCode::SCEN), selectedScenarioNumber());
    changed();
    return true;
}

void IronvaleHostPanel::pressStart()
{
    if (!controlsEnabled_)
        return;
    // Starting needs at least one other user in the channel.
    if (host_.userCount() <= 1) {
        showLobbyError(host_, LobbyText::NoOneElse);
        return;
    }
    // What was typed goes out before the start, so that joiners start with the host's values.
    if (!boxes_.acceptAll(true, listener_))
        return;
    // Controls are disabled before the request goes out, so no option can change after the start.
    controlsEnabled_ = false;
    host_.sendStartRequest();
    changed();
}

void IronvaleHostPanel::userJoined(std::string_view nickname)
{
    // Only the newcomer gets the full string; an empty nickname gets nothing.
    if (!nickname.empty())
        sendFullOptions(nickname);
}

void IronvaleHostPanel::refreshOwnEntry()
{
    player_.paintOwnEntry();
    // othersPresent_ gates startEnabled().
    othersPresent_ = host_.userCount() > 1;
    changed();
}

void IronvaleHostPanel::applyReceivedOptions(std::string_view text)
{
    std::string_view sender, payload;
    if (!splitSender(text, sender, payload))
        return;
    OptionReader reader(payload);
    OptionItem item;
    while (reader.next(item)) {
        const auto code = findCode(item.key, kIronvaleCodes);
        const auto number = optionNumber(item.value);
        // Keys that are not Ironvale codes, and values that are not numbers, are skipped one item
        // at a time. Game options from others are ignored; only SIDE, COLR and TYPE act here.
        if (!code || !number)
            continue;
        switch (static_cast<IronvaleCode>(*code)) {
        case IronvaleCode::SIDE:
            player_.markSide(sender, *number);
            break;
        case IronvaleCode::COLR:
            player_.markColour(sender, *number);
            break;
        case IronvaleCode::TYPE:
            rebuildScenarioList(*number);
            break;
        default:
            break;
        }
    }
    changed();
}

void IronvaleHostPanel::rebuildScenarioList(std::int32_t type)
{
    // The number is read before expansionList_ changes, because selectedScenarioNumber() reads the
    // current table. The same scenario is then sought in the new table. For example, if an
    // expansion-only number is selected and a joiner reports type 0, it is not found, so row 0 is
    // selected and SCEN is sent.
    const std::int32_t number = selectedScenarioNumber();
    // The larger table is shown only when both this installation and the reported type are 1.
    expansionList_ = type == 1 && installType_ == 1;
    selectedRow_ = scenarioRow(scenarios(), number);
    if (selectedRow_ >= 0)
        return;
    selectedRow_ = 0;
    sendSingleOption(host_, codeName(IronvaleCode::SCEN), selectedScenarioNumber());
}

std::int32_t IronvaleHostPanel::selectedScenarioNumber() const
{
    const auto table = scenarios();
    // With no valid row, the default scenario number stands in for the selection.
    if (selectedRow_ < 0 || selectedRow_ >= static_cast<int>(table.size()))
        return kIronvaleDefaults.scenario;
    return table[static_cast<std::size_t>(selectedRow_)].number;
}

void IronvaleHostPanel::applySavedOptions(std::string_view saved)
{
    if (saved.empty())
        return;
    OptionReader reader(saved);
    if (const auto colour = player_.readSaved(reader))
        player_.chooseColour(*colour);
    const auto values = boxes_.readSaved(reader);
    // Toggles are read in kIronvaleToggles order, matching fullOptionString. A missing or invalid
    // value keeps the current one.
    for (const IronvaleToggle toggle : kIronvaleToggles)
        if (const auto value = reader.nextNumber(); value && isToggleValue(toggle, *value))
            toggles_[static_cast<int>(toggle)] = *value;
    // The range first: a unit count above 12 is kept only when the bases are off.
    setUnitRangeFromBases();
    boxes_.restore(values);
    const auto scenario = reader.nextNumber();
    // An unknown or missing scenario falls back to row 0.
    selectedRow_ = scenario ? scenarioRow(scenarios(), *scenario) : -1;
    if (selectedRow_ < 0)
        selectedRow_ = 0;
    player_.paintOwnEntry();
    sendFullOptions();
    changed();
}

void IronvaleHostPanel::sendFullOptions(std::string_view target)
{
    sendOptionString(host_, fullOptionString(), target);
}

std::string IronvaleHostPanel::fullOptionString()
{
    // Typed values are settled first so that the boxes write only accepted positions. The writing
    // order here is the one applySavedOptions reads by position.
    boxes_.acceptAll(false, listener_);
    OptionWriter writer;
    player_.writeTo(writer);
    boxes_.writeTo(writer);
    for (const IronvaleToggle toggle : kIronvaleToggles)
        writer.add(codeName(codeOf(toggle)), toggleValue(toggle));
    writer.add(codeName(IronvaleCode::SCEN), selectedScenarioNumber());
    writer.add(codeName(IronvaleCode::TYPE), installType_);
    return writer.text();
}

const std::string& IronvaleHostPanel::toggleLabel(IronvaleToggle toggle) const
{
    return captions_.text(toggleLabelId(toggle, toggleValue(toggle)));
}

IronvaleGameSettings IronvaleHostPanel::gameSettings() const
{
    // The values come from slider positions, not from any pending typed text.
    IronvaleGameSettings settings;
    settings.side = side();
    settings.colour = colour();
    settings.unitCount = valueBox(IronvaleValue::UnitCount).position();
    settings.techLevel = valueBox(IronvaleValue::TechLevel).position();
    settings.credits = valueBox(IronvaleValue::Credits).position();
    settings.bases = toggleValue(IronvaleToggle::Bases);
    settings.crates = toggleValue(IronvaleToggle::Crates);
    settings.verdite = toggleValue(IronvaleToggle::Verdite);
    settings.aiMode = toggleValue(IronvaleToggle::AI);
    settings.scenario = selectedScenarioNumber();
    return settings;
}

void IronvaleHostPanel::changed()
{
    // The listener is optional; without one, changes are silent.
    if (listener_)
        listener_->panelChanged();
}

}  // namespace tavlo

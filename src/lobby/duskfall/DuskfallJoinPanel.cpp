/*
 * Implements the joiner's panel. Opening loads the captions, selects the first colour, paints the
 * own entry, then either replays a saved string or sends the full string. Received strings pass
 * through applyReceivedOptions: SIDE and COLR mark the entry of whoever sent them, and every other
 * known code goes to applyHostOption only when the sender is the channel operator. Host values are
 * kept as the texts and switch numbers that arrived, once they pass the checks here, and
 * gameSettings turns them into the numbers the game starts with. Most actions end in changed(),
 * which tells the listener to redraw.
 */
#include "lobby/duskfall/DuskfallJoinPanel.h"

#include "lobby/OptionString.h"
#include "lobby/ValueBox.h"
#include "lobby/duskfall/DuskfallCaptions.h"
#include "lobby/duskfall/DuskfallColours.h"
#include "lobby/duskfall/DuskfallExpansion.h"
#include "lobby/duskfall/DuskfallPlayerRules.h"
#include "lobby/duskfall/DuskfallScenarios.h"

namespace tavlo {
namespace {

// A host's value text as a host's edit box can hold it, in the widest range.
bool isHostValueText(DuskfallValue value, std::string_view text)
{
    return isValueText(text, kDuskfallBoxLength[static_cast<int>(value)], widestRange(value));
}

}  // namespace

// Before the host's first string arrives, the scenario field shows the first standard title
// without the expansion, and each value shows its default.
DuskfallJoinPanel::DuskfallJoinPanel(LobbyHost& host, std::string_view ownName)
    : host_(host),
      player_(host, ownName, kDuskfallPlayerRules),
      joinerColour_(host, player_),
      ownType_(detectDuskfallType(host)),
      scenarioText_(duskfallScenarioTitles(false).front())
{
    // The defaults are stored as text because the fields hold the host's texts. gameSettings
    // parses them back into numbers.
    for (const DuskfallValue value : kDuskfallValues)
        valueTexts_[static_cast<int>(value)] = std::to_string(kDuskfallDefaultValues[static_cast<int>(value)]);
}

bool DuskfallJoinPanel::open(std::string_view savedOptions)
{
    // When a caption is missing, nothing is sent. The listener is still told, so the view draws
    // the incomplete panel.
    if (!loadDuskfallCaptions(captions_, false)) {
        host_.stringResourcesMissing();
        changed();
        return false;
    }
    // The colour is selected before painting, so the own entry shows it.
    joinerColour_.select(kDuskfallColours.first);
    player_.paintOwnEntry();
    // Exactly one full string goes out either way: applySavedOptions sends its own after restoring
    // the choices.
    if (savedOptions.empty())
        sendFullOptions();
    else
        applySavedOptions(savedOptions);
    changed();
    return true;
}

void DuskfallJoinPanel::selectCountry(int index)
{
    // A refused index returns before the listener is told, so a refusal causes no redraw.
    if (!controlsEnabled_ || !player_.chooseSide(index))
        return;
    if (listener_)
        listener_->focusMainWindow();
    changed();
}

bool DuskfallJoinPanel::pressColour(int value)
{
    // Values outside the colour range are refused here, before joinerColour_ sees them.
    if (!controlsEnabled_ || !isDuskfallColour(value))
        return false;
    // The result comes from joinerColour_, which also refuses the host's colour.
    const bool chosen = joinerColour_.select(value);
    changed();
    return chosen;
}

void DuskfallJoinPanel::gameStarting()
{
    // Nothing shown here turns the controls back on.
    controlsEnabled_ = false;
    changed();
}

void DuskfallJoinPanel::refreshOwnEntry()
{
    player_.paintOwnEntry();
    changed();
}

void DuskfallJoinPanel::applyReceivedOptions(std::string_view text)
{
    std::string_view sender, payload;
    // A text that cannot be split into a sender and a payload is dropped whole.
    if (!splitSender(text, sender, payload))
        return;
    // This is decided once per string, so every item in it gets the same verdict.
    const bool fromHost = host_.isOperator(sender);
    OptionReader reader(payload, kDuskfallQuotedCodes);
    OptionItem item;
    while (reader.next(item)) {
        const auto code = findDuskfallCode(item.key);
        const auto number = optionNumber(item.value);
        // An item whose code is unknown, or whose value optionNumber cannot read, is skipped; the
        // items after it are still read.
        if (!code || !number)
            continue;
        // SIDE and COLR are taken from every sender, the host included.
        if (*code == DuskfallCode::SIDE) {
            player_.markSide(sender, *number);
        } else if (*code == DuskfallCode::COLR) {
            joinerColour_.received(sender, *number);
        } else if (fromHost) {
            applyHostOption(*code, item.value, *number);
        }
    }
    changed();
}

void DuskfallJoinPanel::applyHostOption(DuskfallCode code, std::string_view value, std::int32_t number)
{
    // A refused value keeps the earlier text. An accepted one is stored exactly as it was spelled,
    // and that spelling is what valueText shows.
    if (const auto shown = valueOf(code)) {
        if (isHostValueText(*shown, value))
            valueTexts_[static_cast<int>(*shown)] = std::string(value);
    } else if (const auto option = switchOf(code)) {
        if (isSwitchValue(number))
            switches_[static_cast<int>(*option)] = number;
    } else if (code == DuskfallCode::SCEN) {
        if (isTravellingScenarioName(value))
            scenarioText_ = std::string(value);
    }
}

void DuskfallJoinPanel::applySavedOptions(std::string_view saved)
{
    // An empty string changes nothing and sends nothing, even when called directly.
    if (saved.empty())
        return;
    OptionReader reader(saved);
    // A colour is selected only when readSaved yields one.
    if (const auto colour = player_.readSaved(reader))
        joinerColour_.select(*colour);
    player_.paintOwnEntry();
    sendFullOptions();
    changed();
}

void DuskfallJoinPanel::sendFullOptions() { host_.sendOptions(fullOptionString()); }

std::string DuskfallJoinPanel::fullOptionString() const
{
    // The joiner's full string holds only the player's items followed by TYPE, which the host uses
    // to build its scenario list.
    OptionWriter writer;
    player_.writeTo(writer);
    writer.add(codeName(DuskfallCode::TYPE), ownType_);
    return writer.text();
}

const std::string& DuskfallJoinPanel::switchLabel(DuskfallSwitch option) const
{
    // The label depends on the switch's current value, so it changes along with the number.
    return captions_.text(switchLabelId(option, switchValue(option)));
}

DuskfallGameSettings DuskfallJoinPanel::gameSettings() const
{
    DuskfallGameSettings settings;
    settings.country = country();
    settings.colour = colour();
    // A text that does not parse counts as 0; for example, "" gives 0.
    for (const DuskfallValue value : kDuskfallValues)
        settings.values[static_cast<std::size_t>(value)] =
            optionNumber(valueText(value)).value_or(0);
    settings.switches = switches_;
    settings.scenario = scenarioText_;
    return settings;
}

void DuskfallJoinPanel::changed()
{
    // Without a listener, changes go unreported.
    if (listener_)
        listener_->panelChanged();
}

}  // namespace tavlo

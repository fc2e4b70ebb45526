/*
 * Shows an Ironvale host's options read-only to a joiner and sends the joiner's own side, colour
 * and install type. Received items are split by sender: SIDE and COLR count from anyone, other
 * codes only from the channel operator. Host values are kept as text after a format and range
 * check, toggles as numbers, and the scenario as a number with its title. gameSettings() turns
 * that state into the values the joiner starts with.
 */
#include "lobby/ironvale/IronvaleJoinPanel.h"

#include "lobby/OptionString.h"
#include "lobby/ValueBox.h"
#include "lobby/ironvale/IronvaleCaptions.h"
#include "lobby/ironvale/IronvaleColours.h"
#include "lobby/ironvale/IronvalePlayerRules.h"
#include "lobby/ironvale/IronvaleScenarios.h"

#include <optional>

namespace tavlo {
namespace {

// The title of a scenario number in the larger table, or nothing.
std::optional<std::string_view> scenarioTitleOf(std::int32_t number)
{
    // The larger table is searched so that any number a host with the expansion picks still gets a
    // title.
    const auto table = ironvaleScenarios(true);
    const int row = scenarioRow(table, number);
    if (row < 0)
        return std::nullopt;
    return table[static_cast<std::size_t>(row)].title;
}

// A host's value text as a host's edit box can hold it, in the widest range.
bool isHostValueText(IronvaleValue value, std::string_view text)
{
    // The widest range is used because the unit range depends on the bases, whose value may arrive
    // after the unit count or not at all.
    return isValueText(text, kValueBoxLength[static_cast<int>(value)], widestRange(value));
}

// Text that does not read as a number gives 0.
int textValue(const std::string& text) { return optionNumber(text).value_or(0); }

}  // namespace

IronvaleJoinPanel::IronvaleJoinPanel(LobbyHost& host, std::string_view ownName)
    : host_(host),
      player_(host, ownName, kIronvalePlayerRules),
      joinerColour_(host, player_),
      valueTexts_{std::to_string(kIronvaleDefaults.unitCount), std::to_string(kIronvaleDefaults.techLevel),
                  std::to_string(kIronvaleDefaults.credits)},
      installType_(ironvaleInstallType(host.gameFolder())),
      scenarioTitle_(scenarioTitleOf(kIronvaleDefaults.scenario).value_or(std::string_view()))
{
}

bool IronvaleJoinPanel::open(std::string_view savedOptions)
{
    if (!loadIronvaleCaptions(captions_, false)) {
        host_.stringResourcesMissing();
        changed();
        return false;
    }
    joinerColour_.select(kIronvaleColours.first);
    player_.paintOwnEntry();
    // With nothing saved, the panel still announces its side, colour and type. Otherwise
    // applySavedOptions sends them.
    if (savedOptions.empty())
        sendFullOptions();
    else
        applySavedOptions(savedOptions);
    changed();
    return true;
}

void IronvaleJoinPanel::pressSide(int side)
{
    if (!controlsEnabled_)
        return;
    player_.chooseSide(side);
    changed();
}

bool IronvaleJoinPanel::pressColour(int index)
{
    if (!controlsEnabled_ || !isIronvaleColour(index))
        return false;
    const bool chosen = joinerColour_.select(index);
    changed();
    return chosen;
}

void IronvaleJoinPanel::gameStarting()
{
    controlsEnabled_ = false;
    changed();
}

void IronvaleJoinPanel::refreshOwnEntry()
{
    player_.paintOwnEntry();
    changed();
}

void IronvaleJoinPanel::applyReceivedOptions(std::string_view text)
{
    std::string_view sender, payload;
    if (!splitSender(text, sender, payload))
        return;
    // The operator test is made once per delivery and decides which items may change the game
    // options.
    const bool fromHost = host_.isOperator(sender);
    OptionReader reader(payload);
    OptionItem item;
    while (reader.next(item)) {
        const auto found = findCode(item.key, kIronvaleCodes);
        const auto number = optionNumber(item.value);
        if (!found || !number)
            continue;
        const auto code = static_cast<IronvaleCode>(*found);
        if (code == IronvaleCode::SIDE) {
            player_.markSide(sender, *number);
        } else if (code == IronvaleCode::COLR) {
            joinerColour_.received(sender, *number);
        } else if (fromHost) {
            applyHostOption(code, item.value, *number);
        }
    }
    changed();
}

void IronvaleJoinPanel::applyHostOption(IronvaleCode code, std::string_view value, std::int32_t number)
{
    IronvaleValue shown{};
    IronvaleToggle toggle{};
    // A value text outside the host box's length or the widest range is dropped, and the previous
    // text stays.
    if (valueOf(code, shown)) {
        if (isHostValueText(shown, value))
            valueTexts_[static_cast<int>(shown)] = std::string(value);
    } else if (toggleOf(code, toggle)) {
        if (isToggleValue(toggle, number))
            toggles_[static_cast<int>(toggle)] = number;
    } else if (code == IronvaleCode::TYPE) {
        // The host's type is stored unchecked; it only informs the display.
        hostType_ = number;
    } else if (code == IronvaleCode::SCEN) {
        // An unknown scenario number leaves both the number and the title as they were.
        if (const auto title = scenarioTitleOf(number)) {
            scenarioNumber_ = number;
            scenarioTitle_ = std::string(*title);
        }
    }
}

void IronvaleJoinPanel::applySavedOptions(std::string_view saved)
{
    if (saved.empty())
        return;
    OptionReader reader(saved);
    if (const auto colour = player_.readSaved(reader))
        joinerColour_.select(*colour);
    player_.paintOwnEntry();
    sendFullOptions();
    changed();
}

void IronvaleJoinPanel::sendFullOptions() { host_.sendOptions(fullOptionString()); }

std::string IronvaleJoinPanel::fullOptionString() const
{
    OptionWriter writer;
    player_.writeTo(writer);
    // A joiner sends only its player part and its install type, so the host can match the scenario
    // table to it.
    writer.add(codeName(IronvaleCode::TYPE), installType_);
    return writer.text();
}

const std::string& IronvaleJoinPanel::toggleLabel(IronvaleToggle toggle) const
{
    return captions_.text(toggleLabelId(toggle, toggleValue(toggle)));
}

IronvaleGameSettings IronvaleJoinPanel::gameSettings() const
{
    IronvaleGameSettings settings;
    settings.side = side();
    settings.colour = colour();
    // The texts were checked on arrival, so the 0 fallback applies only if the defaults' text
    // fails to parse.
    settings.unitCount = textValue(valueText(IronvaleValue::UnitCount));
    settings.techLevel = textValue(valueText(IronvaleValue::TechLevel));
    settings.credits = textValue(valueText(IronvaleValue::Credits));
    settings.bases = toggleValue(IronvaleToggle::Bases);
    settings.crates = toggleValue(IronvaleToggle::Crates);
    settings.verdite = toggleValue(IronvaleToggle::Verdite);
    settings.aiMode = toggleValue(IronvaleToggle::AI);
    settings.scenario = scenarioNumber_;
    return settings;
}

void IronvaleJoinPanel::changed()
{
    if (listener_)
        listener_->panelChanged();
}

}  // namespace tavlo

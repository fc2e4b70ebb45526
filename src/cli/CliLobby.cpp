/*
 * Connects the line-mode lobby to whichever game panel the LobbyController has open. It registers
 * itself as the controller's views and as listener of each panel, turns the open panel's settings
 * into one text line, and maps /lobby command words onto panel calls. Word tables name each game's
 * values, toggles and switches by index, and shared templates handle the controls that both
 * strategy games' host panels, or both joiner panels, have. The last printed state is kept, so a
 * line is printed only when the text changes, whether after a panel notification or after a
 * successful command.
 */
#include "cli/CliLobby.h"

#include "app/game/LobbyController.h"
#include "chatui/UserList.h"
#include "cli/CliOutput.h"
#include "lobby/larkspur/LarkspurOptions.h"
#include "lobby/larkspur/LarkspurTokens.h"

#include <array>
#include <string_view>

namespace tavlo {
namespace {

// Each word table is indexed in step with the matching array (kIronvaleValues, kIronvaleToggles
// and so on) in state() and command(), and focusValueBox indexes it by the enum's integer value,
// so the order of words must follow both.
constexpr std::array<const char*, kIronvaleValueCount> kIronvaleValueWords = {"units", "tech", "credits"};
constexpr std::array<const char*, kIronvaleToggleCount> kIronvaleToggleWords = {"bases", "crates", "verdite", "ai"};
constexpr std::array<const char*, kDuskfallValueCount> kDuskfallValueWords = {"units", "tech", "credits", "computers"};
constexpr std::array<const char*, kDuskfallSwitchCount> kDuskfallSwitchWords = {"bases", "crates", "ore", "flag",
                                                                               "shroud"};
// Shown when a host command of either strategy game matches nothing, and for an empty /lobby
// unless a Larkspur panel is open; of its verbs, leave is honoured only by the Duskfall host.
constexpr const char* kHostUsage =
    "usage: /lobby side N | colour N | type VALUE TEXT | enter VALUE | leave VALUE | step VALUE POS | "
    "drag VALUE POS | release VALUE POS | toggle SWITCH | scenario ROW | start";
// Usage for the Larkspur panels, chosen whenever either one is open and the command is empty or
// unmatched by the host.
constexpr const char* kBoardUsage = "usage: /lobby token N (for the one selected player of this site) | rule ROW | "
                                    "timeout INDEX | start";

// A word of `words` names the index of its entry.
template <std::size_t N>
bool indexOf(const std::array<const char*, N>& words, const std::string& word, int& index)
{
    // Exact, case-sensitive comparison in table order, so "Units" does not name entry 0; on no
    // match `index` is left as it was and false is returned.
    for (std::size_t i = 0; i < N; ++i) {
        if (word == words[i]) {
            index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

// Accepts an optional leading minus and at most nine characters, so std::stoi never sees a value
// beyond int range: "-42" gives -42, while "4-2", "-", "" and "1234567890" are refused without
// touching `number`.
bool numberOf(const std::string& word, int& number)
{
    if (word.empty() || word.size() > 9 || word.find_first_not_of("-0123456789") != std::string::npos ||
        word.find('-', 1) != std::string::npos || word == "-")
        return false;
    number = std::stoi(word);
    return true;
}

std::string onOff(bool on) { return on ? "on" : "off"; }

// Lists the rows rowIsSet reports for `mask`, ascending and comma-separated, so rows 0 and 3 give
// "0,3"; an empty list reads "none".
std::string rulesSet(std::uint32_t mask)
{
    std::string text;
    for (int row = 0; row < kLarkspurRowCount; ++row)
        if (rowIsSet(mask, row))
            text += (text.empty() ? "" : ",") + std::to_string(row);
    return text.empty() ? std::string("none") : text;
}

// The controls both strategy games' host panels have, by their words.
template <typename Panel, typename Value, std::size_t N>
bool strategyHostCommand(Panel& panel, const std::vector<std::string>& words,
                         const std::array<const char*, N>& valueWords, const std::array<Value, N>& values,
                         std::string& error)
{
    // Tests run in order and each needs an exact word count: `type units 5` matches the first test
    // and goes to typeValue as text, while `step units 5` reaches the third, where the value word
    // and the number must both parse.
    const std::string& verb = words[0];
    int number = 0;
    int index = 0;
    if (words.size() == 3 && indexOf(valueWords, words[1], index) && verb == "type") {
        panel.typeValue(values[index], words[2]);
        return true;
    }
    if (words.size() == 2 && indexOf(valueWords, words[1], index) && verb == "enter") {
        // confirmValue may refuse the text typed earlier; a refusal is reported as an error
        // instead of printing state.
        if (panel.confirmValue(values[index]))
            return true;
        error = "value refused";
        return false;
    }
    if (words.size() == 3 && indexOf(valueWords, words[1], index) && numberOf(words[2], number)) {
        // Chosen at compile time by whether the panel type offers sliderStep: such a panel gets
        // separate step and drag calls, and any other gets sliderMoved for both verbs.
        if constexpr (requires { panel.sliderStep(values[index], number); }) {
            if (verb == "step") {
                panel.sliderStep(values[index], number);
                return true;
            }
            if (verb == "drag") {
                panel.sliderDragged(values[index], number);
                return true;
            }
        } else {
            if (verb == "step" || verb == "drag") {
                panel.sliderMoved(values[index], number);
                return true;
            }
        }
        // release is common to both panel kinds and is reached only when the value word and the
        // number both parsed.
        if (verb == "release") {
            panel.sliderReleased(values[index], number);
            return true;
        }
    }
    // A scenario row the panel rejects comes back as an error naming the row as typed.
    if (words.size() == 2 && verb == "scenario" && numberOf(words[1], number)) {
        if (panel.selectScenario(number))
            return true;
        error = "no scenario row " + words[1];
        return false;
    }
    if (words.size() == 1 && verb == "start") {
        panel.pressStart();
        return true;
    }
    // Any other shape, including a known verb with the wrong word count, ends here with the full
    // host usage.
    error = kHostUsage;
    return false;
}

// A strategy game's joiner chooses its side and its colour.
template <typename Panel>
bool joinerCommand(Panel& panel, const std::string& verb, bool oneNumber, int number, std::string& error)
{
    // `oneNumber` means exactly one numeric word followed the verb; the panel type decides at
    // compile time whether the side goes to pressSide or to selectCountry.
    if (verb == "side" && oneNumber) {
        if constexpr (requires { panel.pressSide(number); })
            panel.pressSide(number);
        else
            panel.selectCountry(number);
        return true;
    }
    if (verb == "colour" && oneNumber) {
        // A refused colour is reported as an error rather than printed as state.
        if (panel.pressColour(number))
            return true;
        error = "colour refused";
        return false;
    }
    error = "a joiner chooses only: /lobby side N | colour N";
    return false;
}

}  // namespace

// Registers as the controller's views at once, so lobbyChanged can reach this object from then on;
// the destructor clears that registration before the object goes away.
CliLobby::CliLobby(LobbyController& lobby, const UserList& users, CliOutput& out)
    : lobby_(lobby), users_(users), out_(out)
{
    lobby_.setViews(this);
}

CliLobby::~CliLobby() { lobby_.setViews(nullptr); }

void CliLobby::lobbyChanged()
{
    // Every panel the controller currently offers gets this object as its listener; then the state
    // is printed if it differs from the last line.
    if (IronvaleHostPanel* panel = lobby_.ironvaleHost())
        panel->setListener(this);
    if (IronvaleJoinPanel* panel = lobby_.ironvaleJoin())
        panel->setListener(this);
    if (DuskfallHostPanel* panel = lobby_.duskfallHost())
        panel->setListener(this);
    if (DuskfallJoinPanel* panel = lobby_.duskfallJoin())
        panel->setListener(this);
    if (LarkspurHostPanel* panel = lobby_.larkspurHost())
        panel->setListener(this);
    if (LarkspurJoinPanel* panel = lobby_.larkspurJoin())
        panel->setListener(this);
    panelChanged();
}

void CliLobby::panelChanged()
{
    // Repeated notifications with nothing changed stay silent; printed_ starts empty and state()
    // never returns an empty text, so the first call always prints.
    const std::string shown = state();
    if (shown == printed_)
        return;
    printed_ = shown;
    out_.line(shown);
}

void CliLobby::focusValueBox(IronvaleValue value)
{
    // The enum value is cast to index the word table, so its enumerator must fall below
    // kIronvaleValueCount.
    out_.line(std::string("lobby: focus on ") + kIronvaleValueWords[static_cast<int>(value)]);
}

void CliLobby::focusValueBox(DuskfallValue value)
{
    out_.line(std::string("lobby: focus on ") + kDuskfallValueWords[static_cast<int>(value)]);
}

std::string CliLobby::tokens() const
{
    std::string text;
    // Each listed user's token is its bitmap id minus kFirstTokenIcon, printed only when isToken
    // accepts it: a user at kFirstTokenIcon + 2 shows as name=2, and one whose icon isToken
    // rejects shows as name=-. Null rows are skipped, and no users gives " tokens none".
    for (int row = 0; row < users_.rowCount(); ++row) {
        const UserEntry* entry = users_.entryAt(row);
        if (!entry)
            continue;
        const int token = entry->bitmapId - kFirstTokenIcon;
        text += " " + entry->name + "=" + (isToken(token) ? std::to_string(token) : std::string("-"));
    }
    return " tokens" + (text.empty() ? std::string(" none") : text);
}

// Checks the panels in a fixed order and describes only the first one open, so an open Ironvale
// host is described before any other panel.
std::string CliLobby::state() const
{
    LobbyController& lobby = lobby_;
    if (const IronvaleHostPanel* host = lobby.ironvaleHost()) {
        std::string text = "lobby host: side " + std::to_string(host->side()) + " colour " + std::to_string(host->colour());
        for (std::size_t i = 0; i < kIronvaleValueWords.size(); ++i)
            text += std::string(" ") + kIronvaleValueWords[i] + " " + host->valueBox(kIronvaleValues[i]).text();
        for (std::size_t i = 0; i < kIronvaleToggleWords.size(); ++i)
            text += std::string(" ") + kIronvaleToggleWords[i] + " " + std::to_string(host->toggleValue(kIronvaleToggles[i]));
        // The title is added only when the row indexes the scenario list, so a negative or
        // too-large row prints the number alone.
        const int row = host->selectedRow();
        const auto scenarios = host->scenarios();
        text += " scenario " + std::to_string(row);
        if (row >= 0 && static_cast<std::size_t>(row) < scenarios.size())
            text += " (" + std::string(scenarios[row].title) + ")";
        return text + " start " + onOff(host->startEnabled());
    }
    if (const IronvaleJoinPanel* joiner = lobby.ironvaleJoin()) {
        std::string text = "lobby joiner: side " + std::to_string(joiner->side()) + " colour " +
                           std::to_string(joiner->colour()) + " host colour " + std::to_string(joiner->hostColour());
        for (std::size_t i = 0; i < kIronvaleValueWords.size(); ++i)
            text += std::string(" ") + kIronvaleValueWords[i] + " " + joiner->valueText(kIronvaleValues[i]);
        for (std::size_t i = 0; i < kIronvaleToggleWords.size(); ++i)
            text += std::string(" ") + kIronvaleToggleWords[i] + " " + std::to_string(joiner->toggleValue(kIronvaleToggles[i]));
        text += " scenario " + std::to_string(joiner->scenarioNumber()) + " (" + joiner->scenarioTitle() + ")";
        return text + " controls " + onOff(joiner->controlsEnabled());
    }
    if (const DuskfallHostPanel* host = lobby.duskfallHost()) {
        std::string text = "lobby host: side " + std::to_string(host->country()) + " colour " + std::to_string(host->colour());
        for (std::size_t i = 0; i < kDuskfallValueWords.size(); ++i)
            text += std::string(" ") + kDuskfallValueWords[i] + " " + host->valueBox(kDuskfallValues[i]).text();
        // The Duskfall host shows switches as on/off, while its joiner below prints switchValue as
        // a number.
        for (std::size_t i = 0; i < kDuskfallSwitchWords.size(); ++i)
            text += std::string(" ") + kDuskfallSwitchWords[i] + " " + onOff(host->switchTicked(kDuskfallSwitches[i]));
        text += " scenario " + std::to_string(host->selectedRow()) + " (" + std::string(host->scenarioName()) + ")";
        return text + " start " + onOff(host->startEnabled());
    }
    if (const DuskfallJoinPanel* joiner = lobby.duskfallJoin()) {
        std::string text = "lobby joiner: side " + std::to_string(joiner->country()) + " colour " +
                           std::to_string(joiner->colour()) + " host colour " + std::to_string(joiner->hostColour());
        for (std::size_t i = 0; i < kDuskfallValueWords.size(); ++i)
            text += std::string(" ") + kDuskfallValueWords[i] + " " + joiner->valueText(kDuskfallValues[i]);
        for (std::size_t i = 0; i < kDuskfallSwitchWords.size(); ++i)
            text += std::string(" ") + kDuskfallSwitchWords[i] + " " + std::to_string(joiner->switchValue(kDuskfallSwitches[i]));
        text += " scenario (" + joiner->scenarioText() + ")";
        return text + " controls " + onOff(joiner->controlsEnabled());
    }
    // Larkspur panels show the rule rows, the timeout and every listed user's token instead of
    // sides and colours.
    if (const LarkspurHostPanel* host = lobby.larkspurHost()) {
        return "lobby host: rules " + rulesSet(host->gameOptions()) + " timeout " + std::to_string(host->timeout()) +
               tokens() + " controls " + onOff(host->controlsEnabled());
    }
    if (const LarkspurJoinPanel* joiner = lobby.larkspurJoin()) {
        return "lobby joiner: rules " + rulesSet(joiner->gameOptions()) + " timeout " + joiner->timeoutText() +
               tokens() + " host asked " + onOff(joiner->hostRequested());
    }
    return "lobby: none";
}

bool CliLobby::command(const std::vector<std::string>& words, std::string& error)
{
    // An empty command only reports usage, choosing the Larkspur text if either Larkspur panel is
    // open.
    if (words.empty()) {
        error = lobby_.larkspurHost() || lobby_.larkspurJoin() ? kBoardUsage : kHostUsage;
        return false;
    }
    const std::string& verb = words[0];
    int number = 0;
    int index = 0;
    // Parsed once for all branches: true only for exactly one word after the verb that numberOf
    // accepts, with `number` set from it.
    const bool oneNumber = words.size() == 2 && numberOf(words[1], number);
    bool done = false;
    // Side, colour and toggle are host-specific and are tried first; everything else falls to
    // strategyHostCommand, whose failure returns at once with its error and prints nothing.
    if (IronvaleHostPanel* panel = lobby_.ironvaleHost()) {
        if (verb == "side" && oneNumber)
            panel->pressSide(number);
        else if (verb == "colour" && oneNumber)
            panel->pressColour(number);
        else if (verb == "toggle" && words.size() == 2 && indexOf(kIronvaleToggleWords, words[1], index))
            panel->pressToggle(kIronvaleToggles[index]);
        else if (!strategyHostCommand(*panel, words, kIronvaleValueWords, kIronvaleValues, error))
            return false;
        // Reached only when some control was called, so the state is reprinted below if it
        // changed.
        done = true;
    } else if (DuskfallHostPanel* panel = lobby_.duskfallHost()) {
        if (verb == "side" && oneNumber)
            panel->selectCountry(number);
        else if (verb == "colour" && oneNumber)
            panel->pressColour(number);
        else if (verb == "toggle" && words.size() == 2 && indexOf(kDuskfallSwitchWords, words[1], index))
            panel->toggleSwitch(kDuskfallSwitches[index]);
        else if (verb == "leave" && words.size() == 2 && indexOf(kDuskfallValueWords, words[1], index))
            panel->leaveValue(kDuskfallValues[index]);
        else if (!strategyHostCommand(*panel, words, kDuskfallValueWords, kDuskfallValues, error))
            return false;
        done = true;
    } else if (IronvaleJoinPanel* panel = lobby_.ironvaleJoin()) {
        done = joinerCommand(*panel, verb, oneNumber, number, error);
    } else if (DuskfallJoinPanel* panel = lobby_.duskfallJoin()) {
        done = joinerCommand(*panel, verb, oneNumber, number, error);
    } else if (LarkspurHostPanel* panel = lobby_.larkspurHost()) {
        if (verb == "token" && oneNumber)
            panel->pressToken(number);
        else if (verb == "rule" && oneNumber)
            panel->pressOptionRow(number);
        else if (verb == "timeout" && oneNumber)
            panel->selectTimeout(number);
        else if (verb == "start" && words.size() == 1)
            panel->pressStart();
        else
            error = kBoardUsage;
        // done relies on `error` being empty on entry, as a fresh string is; a Larkspur command
        // that matched leaves it untouched.
        done = error.empty();
    } else if (LarkspurJoinPanel* panel = lobby_.larkspurJoin()) {
        if (verb == "token" && oneNumber)
            panel->pressToken(number);
        else
            error = "a joiner chooses only: /lobby token N";
        done = error.empty();
    } else {
        // With no panel open, done stays false and nothing is printed.
        error = "no lobby is open";
    }
    if (done)
        panelChanged();
    return done;
}

}  // namespace tavlo

#include "cli/CliLobby.h"

#include "app/game/LobbyController.h"
#include "cli/CliOutput.h"

#include <array>
#include <cstdlib>

namespace tavlo {
namespace {

constexpr std::array<const char*, kIronvaleValueCount> kValueWords = {"units", "tech", "credits"};
constexpr std::array<const char*, kIronvaleToggleCount> kToggleWords = {"bases", "crates", "verdite", "ai"};
constexpr const char* kUsage =
    "usage: /lobby side N | colour N | type VALUE TEXT | enter VALUE | step VALUE POS | drag VALUE POS | "
    "release VALUE POS | toggle bases|crates|verdite|ai | scenario ROW | start  (VALUE: units, tech, credits)";

bool valueOf(const std::string& word, IronvaleValue& value)
{
    for (std::size_t i = 0; i < kValueWords.size(); ++i) {
        if (word == kValueWords[i]) {
            value = kIronvaleValues[i];
            return true;
        }
    }
    return false;
}

bool toggleOf(const std::string& word, IronvaleToggle& toggle)
{
    for (std::size_t i = 0; i < kToggleWords.size(); ++i) {
        if (word == kToggleWords[i]) {
            toggle = kIronvaleToggles[i];
            return true;
        }
    }
    return false;
}

bool numberOf(const std::string& word, int& number)
{
    if (word.empty() || word.size() > 9 || word.find_first_not_of("-0123456789") != std::string::npos)
        return false;
    number = std::atoi(word.c_str());
    return true;
}

template <typename Panel>
std::string toggles(const Panel& panel)
{
    std::string text;
    for (std::size_t i = 0; i < kToggleWords.size(); ++i)
        text += std::string(" ") + kToggleWords[i] + " " + std::to_string(panel.toggleValue(kIronvaleToggles[i]));
    return text;
}

}  // namespace

CliLobby::CliLobby(LobbyController& lobby, CliOutput& out) : lobby_(lobby), out_(out) { lobby_.setViews(this); }

CliLobby::~CliLobby() { lobby_.setViews(nullptr); }

void CliLobby::lobbyChanged()
{
    if (IronvaleHostPanel* host = lobby_.ironvaleHost())
        host->setListener(this);
    if (IronvaleJoinPanel* joiner = lobby_.ironvaleJoin())
        joiner->setListener(this);
    panelChanged();
}

void CliLobby::panelChanged()
{
    const std::string shown = state();
    if (shown == printed_)
        return;
    printed_ = shown;
    out_.line(shown);
}

void CliLobby::focusValueBox(IronvaleValue value)
{
    out_.line(std::string("lobby: focus on ") + kValueWords[static_cast<int>(value)]);
}

std::string CliLobby::state() const
{
    LobbyController& lobby = lobby_;
    if (const IronvaleHostPanel* host = lobby.ironvaleHost()) {
        std::string text = "lobby host: side " + std::to_string(host->side()) + " colour " +
                           std::to_string(host->colour());
        for (std::size_t i = 0; i < kValueWords.size(); ++i)
            text += std::string(" ") + kValueWords[i] + " " + host->valueBox(kIronvaleValues[i]).text();
        text += toggles(*host);
        const int row = host->selectedRow();
        const auto scenarios = host->scenarios();
        text += " scenario " + std::to_string(row);
        if (row >= 0 && static_cast<std::size_t>(row) < scenarios.size())
            text += " (" + std::string(scenarios[row].title) + ")";
        text += std::string(" start ") + (host->startEnabled() ? "on" : "off");
        return text;
    }
    if (const IronvaleJoinPanel* joiner = lobby.ironvaleJoin()) {
        std::string text = "lobby joiner: side " + std::to_string(joiner->side()) + " colour " +
                           std::to_string(joiner->colour()) + " host colour " + std::to_string(joiner->hostColour());
        for (std::size_t i = 0; i < kValueWords.size(); ++i)
            text += std::string(" ") + kValueWords[i] + " " + joiner->valueText(kIronvaleValues[i]);
        text += toggles(*joiner);
        text += " scenario " + std::to_string(joiner->scenarioNumber()) + " (" + joiner->scenarioTitle() + ")";
        text += std::string(" controls ") + (joiner->controlsEnabled() ? "on" : "off");
        return text;
    }
    return "lobby: none";
}

bool CliLobby::command(const std::vector<std::string>& words, std::string& error)
{
    if (words.empty()) {
        error = kUsage;
        return false;
    }
    if (lobby_.ironvaleHost())
        return hostCommand(words, error);
    if (lobby_.ironvaleJoin())
        return joinerCommand(words, error);
    error = "no lobby is open";
    return false;
}

bool CliLobby::hostCommand(const std::vector<std::string>& words, std::string& error)
{
    IronvaleHostPanel& panel = *lobby_.ironvaleHost();
    const std::string& verb = words[0];
    int number = 0;
    IronvaleValue value{};
    IronvaleToggle toggle{};
    if (verb == "side" && words.size() == 2 && numberOf(words[1], number)) {
        panel.pressSide(number);
    } else if ((verb == "colour" || verb == "color") && words.size() == 2 && numberOf(words[1], number)) {
        panel.pressColour(number);
    } else if (verb == "type" && words.size() == 3 && valueOf(words[1], value)) {
        panel.typeValue(value, words[2]);
    } else if (verb == "enter" && words.size() == 2 && valueOf(words[1], value)) {
        if (!panel.confirmValue(value)) {
            error = "value refused";
            return false;
        }
    } else if ((verb == "step" || verb == "drag" || verb == "release") && words.size() == 3 &&
               valueOf(words[1], value) && numberOf(words[2], number)) {
        if (verb == "step")
            panel.sliderStep(value, number);
        else if (verb == "drag")
            panel.sliderDragged(value, number);
        else
            panel.sliderReleased(value, number);
    } else if (verb == "toggle" && words.size() == 2 && toggleOf(words[1], toggle)) {
        panel.pressToggle(toggle);
    } else if (verb == "scenario" && words.size() == 2 && numberOf(words[1], number)) {
        if (!panel.selectScenario(number)) {
            error = "no scenario row " + words[1];
            return false;
        }
    } else if (verb == "start" && words.size() == 1) {
        panel.pressStart();
    } else {
        error = kUsage;
        return false;
    }
    panelChanged();
    return true;
}

bool CliLobby::joinerCommand(const std::vector<std::string>& words, std::string& error)
{
    IronvaleJoinPanel& panel = *lobby_.ironvaleJoin();
    const std::string& verb = words[0];
    int number = 0;
    if (verb == "side" && words.size() == 2 && numberOf(words[1], number)) {
        panel.pressSide(number);
    } else if ((verb == "colour" || verb == "color") && words.size() == 2 && numberOf(words[1], number)) {
        if (!panel.pressColour(number)) {
            error = "colour refused";
            return false;
        }
    } else {
        error = "a joiner chooses only: /lobby side N | colour N";
        return false;
    }
    panelChanged();
    return true;
}

}  // namespace tavlo

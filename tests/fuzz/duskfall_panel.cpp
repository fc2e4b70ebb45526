// Duskfall's panels fed received option strings, saved strings and scenario file texts from
// anywhere: they never leave their rules, a joiner never holds the host's colour, every
// scenario name they hold can travel, and what a host would keep as its preference opens the
// same panel again.
#include "QuietLobbyHost.h"
#include "lobby/duskfall/DuskfallColours.h"
#include "lobby/duskfall/DuskfallCountries.h"
#include "lobby/duskfall/DuskfallHostPanel.h"
#include "lobby/duskfall/DuskfallJoinPanel.h"
#include "lobby/duskfall/DuskfallScenarioFiles.h"
#include "lobby/duskfall/DuskfallScenarios.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using tavlo::DuskfallSwitch;
using tavlo::DuskfallValue;
using tavlo::fuzz::require;

void requireWithinRules(const tavlo::DuskfallGameSettings& s)
{
    require(tavlo::isDuskfallCountry(s.country));
    require(tavlo::isDuskfallColour(s.colour));
    const int units = s.value(DuskfallValue::UnitCount);
    const bool bases = s.option(DuskfallSwitch::Bases) == 1;
    require(bases ? units >= 0 && units <= 12 : units >= 1 && units <= 50);
    require(s.value(DuskfallValue::TechLevel) >= 1 && s.value(DuskfallValue::TechLevel) <= 10);
    require(s.value(DuskfallValue::Credits) >= 0 && s.value(DuskfallValue::Credits) <= 10000);
    require(s.value(DuskfallValue::AiPlayers) >= 0 && s.value(DuskfallValue::AiPlayers) <= 6);
    for (const int option : s.switches)
        require(option == 0 || option == 1);
    require(bases || s.option(DuskfallSwitch::CaptureFlag) == 0);
    require(tavlo::isTravellingScenarioName(s.scenario));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    tavlo::fuzz::QuietLobbyHost host;
    tavlo::DuskfallHostPanel hostPanel(host, "ann");
    tavlo::DuskfallJoinPanel joinPanel(host, "bob");
    hostPanel.open();
    joinPanel.open();

    // Each line is one received string.
    std::size_t start = 0;
    while (start <= input.size()) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        const std::string_view line = input.substr(start, end - start);
        hostPanel.applyReceivedOptions(line);
        joinPanel.applyReceivedOptions(line);
        start = end + 1;
    }
    requireWithinRules(hostPanel.gameSettings());
    require(hostPanel.selectedRow() == 0);
    require(tavlo::isDuskfallColour(joinPanel.colour()) && joinPanel.colour() != joinPanel.hostColour());
    require(tavlo::isTravellingScenarioName(joinPanel.gameSettings().scenario));

    // The whole input as a saved string.
    tavlo::DuskfallHostPanel savedHost(host, "ann");
    savedHost.open(input);
    requireWithinRules(savedHost.gameSettings());
    tavlo::DuskfallJoinPanel savedJoiner(host, "bob");
    savedJoiner.open(input);
    require(tavlo::isDuskfallColour(savedJoiner.colour()));

    tavlo::DuskfallHostPanel reopened(host, "ann");
    reopened.open(savedHost.fullOptionString());
    require(reopened.gameSettings() == savedHost.gameSettings());

    // The whole input as the text of a scenario file.
    const std::string name = tavlo::scenarioFileName(input);
    require(tavlo::isTravellingScenarioName(name));
    return 0;
}

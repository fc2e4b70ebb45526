// Ironvale's panels fed received option strings and saved strings from anywhere: they never
// leave their rules, a joiner never holds the host's colour, and what a host would keep as its
// preference opens the same panel again.
#include "QuietLobbyHost.h"
#include "lobby/ironvale/IronvaleColours.h"
#include "lobby/ironvale/IronvaleHostPanel.h"
#include "lobby/ironvale/IronvaleJoinPanel.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using tavlo::fuzz::require;

void requireWithinRules(const tavlo::IronvaleGameSettings& s)
{
    require(s.side == 0 || s.side == 1);
    require(tavlo::isIronvaleColour(s.colour));
    require(s.unitCount >= 0 && s.unitCount <= 50 && (s.bases == 0 || s.unitCount <= 12) &&
            (s.bases == 1 || s.unitCount >= 1));
    require(s.techLevel >= 1 && s.techLevel <= 7);
    require(s.credits >= 0 && s.credits <= 9999);
    require(s.bases >= 0 && s.bases <= 1 && s.crates >= 0 && s.crates <= 1 && s.verdite >= 0 && s.verdite <= 1);
    require(s.aiMode >= 0 && s.aiMode <= 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    tavlo::fuzz::QuietLobbyHost host;
    tavlo::IronvaleHostPanel hostPanel(host, "ann");
    tavlo::IronvaleJoinPanel joinPanel(host, "bob");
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
    require(joinPanel.colour() != joinPanel.hostColour());
    require(tavlo::isIronvaleColour(joinPanel.colour()));

    // The whole input as a saved string.
    tavlo::IronvaleHostPanel savedHost(host, "ann");
    savedHost.open(input);
    requireWithinRules(savedHost.gameSettings());
    tavlo::IronvaleJoinPanel savedJoiner(host, "bob");
    savedJoiner.open(input);
    require(tavlo::isIronvaleColour(savedJoiner.colour()));

    tavlo::IronvaleHostPanel reopened(host, "ann");
    reopened.open(savedHost.fullOptionString());
    require(reopened.gameSettings() == savedHost.gameSettings());
    return 0;
}

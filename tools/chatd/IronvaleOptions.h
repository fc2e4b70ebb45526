#pragma once

#include <random>
#include <string>
#include <vector>

namespace chatd {

// An Ironvale host's lobby settings and the option strings that carry them: the full string
// holds every item as "CODE=VALUE " in the lobby's fixed order, a change is one bare "CODE=VALUE".
struct IronvaleOptions {
    int side = 0;
    int colour = 0;
    int unitCount = 6;
    int techLevel = 3;
    int credits = 3000;
    int bases = 1;
    int crates = 0;
    int verdite = 0;
    int aiMode = 0;
    int scenario = 1;
    int installType = 0;  // no expansion: only the standard scenarios are offered

    std::string full(const std::string& playerName) const;
    // Moves one setting, picked at random, to another value within its range and returns the
    // items that tell of it. A bases toggle also brings the unit count into the new range and
    // reports it first, as the host's panel does.
    std::vector<std::string> changeOne(std::mt19937& random);
};

}  // namespace chatd
